"""Bare arms and hands, modelled on a right arm that hangs from the origin."""

import atlas
from figure.surface import Profile, flat, join, tube
from skeleton import FINGER, FOREARM, PALM, UPPER_ARM, on_arm

_WRIST = -UPPER_ARM - FOREARM
_KNUCKLES = _WRIST - PALM
_FAR_ROWS = (-0.12, -0.22, -0.31, -0.36, -0.43, -0.63)
_HAND_JOINTS = {_KNUCKLES + 0.012: "RightHand", _KNUCKLES - 0.012: "RightFingers",
                _KNUCKLES - FINGER + 0.012: "RightFingers", _KNUCKLES - FINGER - 0.012: "RightFingerTips"}


def _placed(surface):
    return surface.moved(lambda points: on_arm(1, points)).with_mirror()


def _wrist_size(build):
    return (1 + build.arms) / 2


def arms(build, near):
    muscles = [(-0.225, 0, 0.06, 50, 0.013), (-0.18, 165, 0.07, 45, 0.011), (-0.22, 90, 0.08, 16, -0.006),
               (-0.39, 45, 0.06, 40, 0.010), (-0.42, -110, 0.07, 45, 0.007), (-0.335, 180, 0.025, 35, 0.008)]
    rings = [(-0.12, 0.068, 0.070), (-0.17, 0.070, 0.072), (-0.22, 0.068, 0.070), (-0.27, 0.061, 0.063),
             (-0.31, 0.054, 0.055), (-0.335, 0.053, 0.052), (-0.36, 0.055, 0.055), (-0.41, 0.057, 0.060),
             (-0.47, 0.049, 0.055), (-0.55, 0.036, 0.043), (-0.63, 0.028, 0.035)]
    thick = [_wrist_size(build) if y < -0.5 else build.arms for y, _, _ in rings]
    profile = Profile([(y, wide * k, deep * k, deep * k, 0) for (y, wide, deep), k in zip(rings, thick)],
                      bulges=[(*muscle[:4], muscle[4] * build.muscle) for muscle in muscles])
    arm = profile.loft(14 if near else 7, atlas.ARM, None if near else _FAR_ROWS)
    return _placed(arm.bound_along({-0.29: "RightUpperArm", -0.375: "RightForearm"}))


def _digits(region):
    fingers = []
    for z, length in ((0.039, 0.098), (0.013, 0.108), (-0.013, 0.10), (-0.037, 0.082)):
        path = [(0, _KNUCKLES + 0.015, z), (0, _KNUCKLES - length / 2, z * 1.2), (-0.004, _KNUCKLES - length, z * 1.36)]
        radii = (0.0150, 0.0145, 0.0135, 0.0125, 0.0115)
        finger = tube(path, radii, region, 4, sides=5, up=(1, 0, 0))
        tip = tube([path[-1], (-0.005, path[-1][1] - 0.009, path[-1][2])], (radii[-1], 0), region, 1, 5, (1, 0, 0))
        fingers += [finger.bound_along(_HAND_JOINTS), tip.bound_to("RightFingerTips")]
    thumb = [(-0.004, _WRIST - 0.02, 0.02), (-0.022, _WRIST - 0.055, 0.062), (-0.04, _WRIST - 0.118, 0.088)]
    return fingers + [tube(thumb, (0.024, 0.021, 0.016, 0.015, 0.013, 0.002), region, 5, 5, (1, 0, 0))
                      .bound_to("RightHand")]


def hands(build, near, region):
    """Jointed fingers close up, a mitten from afar."""
    region = flat(region)
    k = _wrist_size(build)
    rings = [(_WRIST + 0.035, 0.036 * k, 0.043 * k), (_WRIST - 0.005, 0.031 * k, 0.039 * k),
             (_WRIST - 0.05, 0.027, 0.053),
             (_KNUCKLES + 0.005, 0.020, 0.056)]
    rings += [(_KNUCKLES - 0.012, 0.0, 0.04)] if near else [(_KNUCKLES - 0.06, 0.016, 0.055),
                                                            (_KNUCKLES - 0.1, 0, 0.03)]
    profile = Profile([(y, thick, wide, wide, 0) for y, thick, wide in rings], squareness=2.4)
    palm = profile.loft(10 if near else 4, region).bound_along({**_HAND_JOINTS, _WRIST - 0.01: "RightHand",
                                                                _WRIST + 0.04: {"RightHand": 0.6, "RightForearm": 0.4}})
    return _placed(join([palm, *_digits(region)]) if near else palm)


def wristbands(build):
    k = _wrist_size(build)
    rings = [(-0.535, 0.036, 0.043), (-0.54, 0.045, 0.052), (-0.595, 0.040, 0.048), (-0.60, 0.028, 0.035)]
    profile = Profile([(y, wide * k, deep * k, deep * k, 0) for y, wide, deep in rings])
    return _placed(profile.loft(10, flat(atlas.SWATCHES["white"])).bound_to("RightForearm"))
