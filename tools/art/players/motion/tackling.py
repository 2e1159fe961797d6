"""Tackles, being tackled, and getting up again.

The game keeps a tackler just behind the carrier's contact point and facing him, so the tackler's clips travel little:
the carrier's clip drags him along. Only the tackler's clips raise the end of the tackle, so that it is raised once.
"""

from dataclasses import replace

from motion.catching import TUCKED
from motion.clip import breathing, keyed
from motion.gaits import READY, RUN, striding
from motion.passing import POCKET
from motion.pose import STANDING

_TACKLE_ENDS = 1.25
_TACKLE_LENGTH = 1.9
_SACK_TRAVEL = 3.1

_RUNNING = striding(RUN).pose_at(0)
_CARRYING = _RUNNING.but(**TUCKED)

FACE_DOWN = (STANDING.but(hips=(0, 0.18, 0), pelvis=(86,), chest=(-14,), head=(55, 15), elbows=(1, -0.3, -0.1),
                          lfoot=(-0.2, 0, -1.075, 110, -10), rfoot=(0.27, 0.1, -1.06, 125, 20), ball=(90, 0.05))
             .both_reaching((0.3, 0.12, 0.86), palms=(-1, -0.15, 0)))
FACE_UP = STANDING.but(hips=(0, 0.17, 0), pelvis=(-88,), chest=(6,), head=(-68,), lhand=(0.58, 1.2, 0.02),
                       lelbow=(1, 0, 0.1), lfoot=(-0.24, 0, 0.98, -55, -20), rfoot=(0.2, 0, 0.66, 0, 10),
                       **{**TUCKED, "relbow": (1, -0.6, -0.1)})
ON_SIDE = STANDING.but(hips=(0, 0.23, 0), pelvis=(0, 0, 80), chest=(22, 0, -8), head=(14, 0, 62),
                       lhand=(0.22, 1.62, 0.48), lelbow=(0, -1, 0.2), lfoot=(0.82, 0.06, 0.1, 10, 0, 85),
                       rfoot=(0.72, 0.14, 0.36, 10, 0, 75), **TUCKED)
_ALL_FOURS = (STANDING.but(hips=(0, 0.58, -0.2), pelvis=(76,), chest=(6,), head=(50,), lfoot=(-0.18, 0, -0.72, 75),
                           rfoot=(0.2, 0, -0.72, 75), ball=(90, 0.05))
              .both_reaching((0.3, 0.12, 0.42), palms=(-0.6, -0.8, 0)))
_KNEELING = (STANDING.but(hips=(0, 0.62, -0.22), pelvis=(28,), chest=(12,), head=(18,), lfoot=(-0.2, 0, 0.24),
                          rfoot=(0.2, 0, -0.72, 72), ball=(90, 0.05)).reaching(left=(-0.2, 0.68, 0.2)))
_RISING = READY.but(hips=(0, 0.9, -0.06), head=(15,), lfoot=(-0.2, 0, 0.2), rfoot=(0.2, 0.08, -0.3, 45))
_WRAPPING = dict(hands=(0.18, 1.95, 0.42), elbows=(1, -0.2, 0), palms=(-1, 0, -0.3), grips=0.5)


def _lying(keys, length=_TACKLE_LENGTH):
    """Ends a fall with a small bounce and a slide, and then lies still."""
    landing = max(keys)
    down = keys[landing]
    slid = down.plus(root=(down["root"] - keys[sorted(keys)[-2]]["root"]) * (0.4, 0.4, 0))
    bounce = down.plus(hips=(0, 0.035), lfoot=(0, 0.14), rfoot=(0, 0.08), root=(slid["root"] - down["root"]) * 0.6)
    return keyed({**keys, landing + 0.11: bounce, landing + 0.3: slid, length: slid})


def _tackle(height, side=0):
    """Wraps up at `height` (1 is the chest, 0 the knees), and comes down beside the carrier's legs."""
    hit = READY.but(hips=(0, 0.7 + 0.2 * height, -0.25), pelvis=(68 - 30 * height, 0, 8 * side), head=(20, 18),
                    lfoot=(-0.2, 0, -0.05, 15), rfoot=(0.2, 0, -0.7, 50), **_WRAPPING).plus(hands=(0.2,))
    driving = hit.but(hips=(0.08, 0.62 + 0.22 * height, -0.1), pelvis=(74 - 22 * height, 0, 16 * side),
                      lfoot=(-0.18, 0.02, -0.75, 60), rfoot=(0.24, 0.2, -0.45, 60), **_WRAPPING)
    falling = driving.but(hips=(0.2, 0.46, -0.1), pelvis=(78, 0, 10 * side), chest=(-4,), head=(45, 15),
                          hands=(0.25, 2.08, 0.24), lfoot=(0, 0.1, -1.0, 90), rfoot=(0.42, 0.16, -0.9, 90))
    beside = FACE_DOWN.at(0.38, 0.35)
    return _lying({0: _RUNNING, 0.13: hit.at(0, 0.1), 0.36: driving.at(0, 0.2), 0.58: falling.at(0.08, 0.3),
                   0.76: beside})


def _dive(distance):
    crouch = READY.but(hips=(0, 0.78, 0), pelvis=(52,), head=(20,), lfoot=(-0.15, 0, -0.3, 40),
                       rfoot=(0.15, 0.15, 0, 30))
    flying = FACE_DOWN.but(hips=(0, 0.6, 0), pelvis=(80,), hands=(0.24, 2.15, 0.22), lfoot=(-0.15, 0.3, -0.98, 110),
                           rfoot=(0.2, 0.45, -0.85, 120))
    return _lying({0: _RUNNING, 0.14: crouch.at(0, distance * 0.25), 0.36: flying.at(0, distance * 0.65),
                   0.58: FACE_DOWN.at(0, distance)})


def _thrown_forward(tripped):
    struck = _CARRYING.but(hips=(0, 0.95, 0.05), pelvis=(24,), chest=(-16,), head=(-12,), lhand=(0.55, 1.5, 0.1),
                           lfoot=(-0.1, 0.05, -0.55, 55), rfoot=(0.12, 0, 0.3))
    pitching = struck.but(hips=(0, 0.72, 0), pelvis=(58,), chest=(0,), head=(30,), lhand=(0.35, 1.75, 0.5),
                          lfoot=(-0.14, 0.1 + 0.3 * tripped, -0.6, 80), rfoot=(0.16, 0.25 * tripped, -0.68, 65))
    return _lying({0: _CARRYING, 0.16: struck.at(0, 0.6), 0.46: pitching.at(0, 1.4), 0.74: FACE_DOWN.at(0, 2.0)})


def _thrown_back(start, delay, travel):
    """Folds round the hit and lands on his back."""
    struck = start.but(hips=(0, 0.96, -0.08), pelvis=(10,), chest=(22,), head=(24,), lhand=(0.3, 1.5, 0.45),
                       lfoot=(-0.18, 0, 0.25), rfoot=(0.18, 0.06, 0.1, 20), **TUCKED)
    toppling = struck.but(hips=(0, 0.72, 0), pelvis=(-42,), chest=(20,), head=(-8,), lhand=(0.6, 1.6, 0.25),
                          lfoot=(-0.2, 0.22, 0.72, -20), rfoot=(0.2, 0, 0.5, -10))
    landed = FACE_UP.plus(lfoot=(0, 0.2), rfoot=(0, 0.15), chest=(10,), head=(12,))
    keys = {0: start, delay + 0.14: struck.at(0, -travel * 0.1), delay + 0.44: toppling.at(0, -travel * 0.6),
            delay + 0.72: landed.at(0, -travel)}
    if delay:
        keys[delay] = start.plus(hips=(0, -0.05), chest=(12,), head=(10,))
    fall = _lying(keys, _TACKLE_LENGTH + delay)
    settled = {0: fall.pose_at(0), **{time: fall.pose_at(time) for time in keys}, delay + 1.2: FACE_UP}
    return fall.overlaid(settled, ("lfoot", "rfoot", "chest", "head"))


def _thrown_aside():
    """Knocked off his feet toward his left, and down on that side: the tackler hit him from his right."""
    struck = _CARRYING.but(hips=(-0.08, 0.95, 0), pelvis=(10, 0, 10), chest=(8, 0, -16), head=(5, 15, -14),
                           lhand=(0.6, 1.4, 0.15), lfoot=(-0.15, 0, 0.1), rfoot=(0.2, 0.12, -0.2, 40))
    toppling = struck.but(hips=(0, 0.7, 0), pelvis=(6, 0, 48), chest=(14, 0, -6), head=(10, 0, 30),
                          lhand=(0.6, 1.6, 0.3), lfoot=(0.4, 0.03, 0, 15, 0, 35), rfoot=(0.65, 0.3, 0.2, 20, 0, 45))
    return _lying({0: _CARRYING, 0.14: struck.at(-0.12, 0.4), 0.45: toppling.at(-0.75, 0.85),
                   0.72: ON_SIDE.at(-1.3, 1.1)})


def _other_way(clip):
    """The mirror image, but with the ball still tucked under the right arm."""
    mirrored = clip.mirrored()
    arms = [side + part for side in "lr" for part in ("hand", "elbow", "palm", "grip")]
    return replace(mirrored, channels={**mirrored.channels, **{name: clip.channels[name] for name in arms}})


def _stumble():
    """Shakes a tackler off and runs on."""
    low = RUN.body.but(pelvis=(38, 0, 10), chest=(14, -15), head=(22,), lhand=(0.65, 1.3, 0.25), **TUCKED)
    return striding(RUN, RUN.period).overlaid({0: low}, ("pelvis", "chest", "head", "lhand", *TUCKED), 0.15, 0.3)


def _get_up(first_keys, yaw=0):
    """From all fours, which the first keys reach half a second after their last."""
    start = max(first_keys) + 0.5
    poses = {0: _ALL_FOURS, 0.2: _ALL_FOURS.but(lfoot=(-0.22, 0.1, -0.3, 50), hips=(0, 0.66, -0.2)), 0.45: _KNEELING,
             0.85: _RISING, 1.2: STANDING}
    return keyed({**first_keys, **{start + time: pose.at(0, 0, yaw) for time, pose in poses.items()}})


def _get_up_and_turn_away():
    """So that a tackler who strolls on does not walk through his man."""
    rising = _get_up({0: FACE_DOWN})
    away = keyed({0: STANDING, rising.length - 0.6: STANDING, rising.length: STANDING.at(0.3, -0.15, 85)})
    return replace(rising, channels={**rising.channels, "root": away.channels["root"]})


def _sit_up():
    sitting = FACE_UP.but(hips=(0, 0.17, 0), pelvis=(-25,), chest=(30,), head=(10,), lfoot=(-0.22, 0, 0.6),
                          rfoot=(0.2, 0, 0.55)).reaching(left=(-0.38, 0.16, -0.25), palms=(-0.3, -1, 0))
    squat = sitting.but(hips=(0, 0.5, 0.22), pelvis=(38,), chest=(22,), head=(20,)).reaching(left=(-0.4, 0.4, 0.45))
    up = STANDING.but(hips=(0, 1.062, 0), lfoot=(-0.22, 0, 0.15), rfoot=(0.2, 0, 0.1))
    return keyed({0: FACE_UP, 0.5: sitting, 1.0: squat, 1.7: up.at(0, 0.45)}).stepping([(0.1, 0.45)], [(0.2, 0.5)],
                                                                                       0.03)


def _sack():
    """Plays with root motion off, from 2.75 yards short of the quarterback."""
    stride = striding(RUN)
    launch = READY.but(hips=(0, 0.92, 0), pelvis=(42,), head=(12,), lfoot=(-0.12, 0.3, 0.1, 50),
                       rfoot=(0.12, 0, -0.5, 50), **_WRAPPING).plus(hands=(0.3,))
    flying = launch.but(hips=(0.1, 0.85, 0), pelvis=(62,), head=(30, 20), lfoot=(-0.1, 0.25, -0.7, 80),
                        rfoot=(0.2, 0.12, -0.8, 80), **_WRAPPING)
    keys = {0: stride.pose_at(0), 0.11: stride.pose_at(0.16).at(0, 0.62), 0.22: stride.pose_at(0.32).at(0, 1.25),
            0.36: launch.at(0, 1.95), 0.66: flying.at(0.15, 2.6), 1.02: FACE_DOWN.at(0.55, _SACK_TRAVEL)}
    return _lying(keys, 2.2)


FLEXING = STANDING.but(hips=(0, 1.0, 0), chest=(-8,), head=(-14,), hands=(0.5, 1.88, 0.04), elbows=(1, -0.6, 0),
                       palms=(-1, -0.3, 0), grips=1).feet(0.3, 0.13, yaw=18)


def _after_sack(where):
    """The sacker's body stays where the sack left it, away from his root."""
    def there(clip):
        clip.channels["root"] = clip.channels["root"] + where
        return clip.travel_in_hips()

    return {"GetUpAfterSack": there(_get_up({0: FACE_DOWN})),
            "CelebrateSack": there(breathing(FLEXING, 1.2, 3).swaying(2, hands=(0.04, 0.03)))}


def clips():
    tackles = {"TackleFront": _tackle(0.8), "TackleHigh": _tackle(1), "TackleLow": _tackle(0),
               "TackleLeft": _tackle(0.6, 1), "TackleRight": _tackle(0.6, 1).mirrored()}
    sack, aside, side_up = _sack(), _thrown_aside(), _get_up({0: ON_SIDE, 0.1: ON_SIDE}, yaw=-90)
    turn_away = _get_up_and_turn_away()
    # Either side's fall lands him on the side that he gets up from, away from the man who hit him.
    return {**{name: clip.raising(AnimationEnd=_TACKLE_ENDS) for name, clip in tackles.items()},
            "TackledFront": _thrown_back(_CARRYING, 0, 1.0), "TackledHigh": _thrown_forward(0),
            "TackledLow": _thrown_forward(1), "TackledLeft": _other_way(aside), "TackledRight": aside,
            "Dive": _dive(1.2), "Stumble": _stumble(),
            "Sack": sack.travel_in_hips(), **_after_sack(sack.channels["root"][-1]),
            "Sacked": _thrown_back(POCKET, 0.3, 1.2), "GetUpFaceDown": _get_up({0: FACE_DOWN}),
            "GetUpAndTurn": turn_away, "GetUpAndTurnLeft": turn_away.mirrored(), "GetUpFaceUp": _sit_up(),
            "GetUpSide": side_up, "GetUpRightSide": _other_way(side_up)}
