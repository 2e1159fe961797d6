"""The jersey over the shoulder pads, and the patches that carry the number and the team's name."""

import numpy as np

import atlas
from figure.surface import Profile, flat, join, sheet, smoothstep, tube
from skeleton import JOINTS, on_arm

_SPINE = {1.13: "Hips", 1.23: "Waist", 1.35: "Spine", 1.47: "Chest", 1.60: "Collar"}
_FAR_TRUNK_ROWS = (1.765, 1.735, 1.67, 1.56, 1.455, 1.36, 1.24, 1.11)
_FAR_SLEEVE_ROWS = (0.118, 0.09, 0.02, -0.07, -0.19)


def trunk_profile(build):
    pads, waist, belly = build.pads, build.waist, build.belly
    ribs, girth = (pads + waist) / 2, waist ** 0.8
    return Profile([
        (1.765, 0.098, 0.070, 0.088, -0.015),
        (1.735, 0.215 * pads, 0.100, 0.120 * pads, -0.010), (1.67, 0.285 * pads, 0.150 * pads, 0.152 * pads, 0),
        (1.56, 0.245 * pads, 0.180 * pads + belly / 4, 0.160 * pads, 0),
        (1.455, 0.222 * ribs, 0.170 * ribs + belly / 3, 0.148 * ribs, 0),
        (1.42, 0.208 * ribs, 0.150 * ribs + belly * 0.7, 0.135 * ribs, 0),
        (1.32, 0.184 * waist, 0.138 * girth + belly, 0.116 * girth, 0),
        (1.21, 0.176 * waist, 0.132 * girth + belly, 0.112 * girth, 0),
        (1.165, 0.176 * waist, 0.130 * girth + belly * 0.6, 0.116 * girth, 0),
        (1.11, 0.150 * waist, 0.100 * girth, 0.100 * girth, 0)], squareness=2.55)


def bind_to_trunk(surface):
    """Follows the spine; the outer corners at the top go a little way with the shoulders."""
    bound = surface.bound_along(_SPINE)
    x, y = surface.points[:, 0], surface.points[:, 1]
    for joint, side in (("LeftShoulder", -1), ("RightShoulder", 1)):
        share = 0.8 * smoothstep(0.10, 0.27, x * side) * smoothstep(1.48, 1.66, y)
        bound.weights *= 1 - share[:, None]
        bound.weights[:, JOINTS.index(joint)] += share
    return bound


def _sleeve(build, near):
    cap, arm = 0.114 * build.pads, 0.081 * build.arms
    profile = Profile([(y, r, r * deep, r * deep, 0) for y, r, deep in (
        (0.118, 0.0, 1), (0.108, cap * 0.48, 1.4), (0.075, cap * 0.86, 1.32), (0.02, cap, 1.26),
        (-0.055, cap, 1.18), (-0.08, (cap + arm) * 0.48, 1.12), (-0.13, arm * 1.04, 1.1),
        (-0.19, arm, 1.08), (-0.194, arm * 0.7, 1.08))], squareness=2.4)
    sleeve = profile.loft(18 if near else 8, atlas.SLEEVE, None if near else _FAR_SLEEVE_ROWS, atlas.SLEEVE_SPAN)
    sleeve = sleeve.bound_along({0.07: {"RightShoulder": 0.9, "RightUpperArm": 0.1}, -0.12: "RightUpperArm",
                                 -0.02: {"RightShoulder": 0.4, "RightUpperArm": 0.6}})
    return sleeve.moved(lambda points: on_arm(1, points)).with_mirror()


def _neckband():
    half = [(0, 1.768, -0.095), (0.075, 1.768, -0.07), (0.098, 1.76, 0), (0.07, 1.735, 0.078), (0, 1.685, 0.138)]
    return tube(half, 0.014, flat(atlas.SWATCHES["trim"]), 8).bound_to("Collar").with_mirror()


def _rows(build, near):
    in_between = (1.705, 1.615, 1.505, 1.37, 1.265)
    return sorted((*trunk_profile(build).heights, *in_between), reverse=True) if near else _FAR_TRUNK_ROWS


def jersey(build, near):
    body = trunk_profile(build).loft(24 if near else 16, atlas.JERSEY, _rows(build, near), atlas.JERSEY_SPAN)
    pieces = [bind_to_trunk(body), _sleeve(build, near)]
    return join(pieces + [_neckband()] if near else pieces)


def _patch(build, facing, top, bottom, half_width, near):
    """A rectangle laid just above the jersey, reading left to right from outside."""
    columns, lift = (7, 0.005) if near else (4, 0.012)
    # Its rows lie on the jersey's, or the edge of the pads would poke through.
    u, y = np.meshgrid(np.linspace(0, 1, columns), [top, *(y for y in _rows(build, near) if bottom < y < top), bottom])
    x, v = facing * half_width * (1 - 2 * u), (top - y) / (top - bottom)
    z = trunk_profile(build).depth(x, y, facing) + facing * lift
    return bind_to_trunk(sheet(np.stack([x, y, z], -1), np.stack([u, v], -1), inside=(0, 1.4, 0)))


def numbers(build, near):
    grow = build.waist ** 0.45
    return join([_patch(build, 1, 1.575, 1.285, 0.165 * grow, near), _patch(build, -1, 1.59, 1.27, 0.168 * grow, near)])


def name_plates(build):
    return join([_patch(build, 1, 1.645, 1.58, 0.13, True), _patch(build, -1, 1.68, 1.595, 0.17, True)])
