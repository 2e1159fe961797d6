"""Trousers, socks and shoes."""

import numpy as np

import atlas
from figure.surface import Profile, flat, in_region, join, sheet, smoothstep
from skeleton import HIP, TOE_FROM_ANKLE

_LEG_JOINTS = {1.13: "Hips", 1.02: {"Hips": 0.58, "RightUpperLeg": 0.42}, 0.88: "RightUpperLeg", 0.62: "RightUpperLeg",
               0.50: "RightLowerLeg", 0.17: "RightLowerLeg", 0.08: "RightFoot"}
_FAR_TROUSER_ROWS = (1.17, 1.04, 0.93, 0.76, 0.62, 0.545, 0.46)
_FAR_SOCK_ROWS = (0.52, 0.40, 0.24, 0.11)


def _at_hip(points):
    return points + (HIP[0], 0, 0)


def _seat(build, heights, degrees):
    """The right half of the pelvis: flat where it meets the left half."""
    wide, deep = build.waist, build.waist ** 0.8
    profile = Profile([(1.17, 0.180 * wide, 0.134 * deep + build.belly * 0.5, 0.120 * deep, 0),
                       (1.12, 0.188 * wide, 0.132 * deep + build.belly * 0.3, 0.135 * deep, 0),
                       (1.03, 0.212 * wide ** 0.8, 0.128 * deep, 0.165 * deep, 0),
                       (0.90, 0.220 * wide ** 0.7, 0.115 * deep, 0.130 * deep, 0)], squareness=2.4)
    # The leg's front and back lie a little outside the seam, so the whole inner side folds onto it.
    turned = np.interp(degrees, (-90, -45, 0, 90, 180, 225, 270), (-90, 0, 28, 90, 152, 180, 270))
    points = profile.points(np.maximum(heights, 0.90), turned)
    points[..., 0] = np.maximum(points[..., 0], 0)
    points[..., 1] = np.asarray(heights)[:, None]
    return points


def trouser_legs(build, profile, heights, sides, span=atlas.TROUSERS_SPAN):
    """Two legs that each widen into one half of the seat."""
    heights, u = np.asarray(heights), np.linspace(0, 1, sides + 1)
    degrees = u * 360 - 90
    leg = _at_hip(profile.points(heights, degrees))
    leg[..., 0] += (build.legs - 1) * 0.12 * smoothstep(0.55, 0.95, heights)[:, None]
    points = leg + (_seat(build, heights, degrees) - leg) * smoothstep(0.88, 1.04, heights)[:, None, None]
    uvs = in_region(atlas.TROUSERS, u[None, :], ((span[0] - heights) / (span[0] - span[1]))[:, None])
    surface = sheet(points, uvs)
    hidden = np.all(surface.points[surface.triangles][..., 0] < 1e-6, axis=1)
    surface.triangles = surface.triangles[~hidden]
    bound = surface.bound_along(_LEG_JOINTS)
    # Both halves must agree along the seam, or it would open when the legs part.
    on_seam = (1 - smoothstep(0.0, 0.07, surface.points[:, :1])) * smoothstep(0.86, 0.97, surface.points[:, 1:2])
    bound.weights += (surface.bound_to("Hips").weights - bound.weights) * on_seam
    return bound.with_mirror()


def trousers(build, near):
    rings = [(1.17, 0.11, 0.12, 0.12), (1.125, 0.11, 0.12, 0.12), (1.08, 0.11, 0.12, 0.13), (1.03, 0.11, 0.12, 0.14),
             (0.98, 0.113, 0.122, 0.138), (0.93, 0.112, 0.125, 0.125), (0.86, 0.108, 0.124, 0.115),
             (0.79, 0.103, 0.118, 0.106), (0.72, 0.094, 0.106, 0.094), (0.66, 0.083, 0.090, 0.082),
             (0.61, 0.075, 0.080, 0.072), (0.56, 0.072, 0.080, 0.068), (0.51, 0.070, 0.074, 0.070),
             (0.46, 0.068, 0.064, 0.076), (0.455, 0.05, 0.05, 0.06)]
    pads = [(0.80, 10, 0.085, 42, 0.014), (0.555, 0, 0.05, 48, 0.016)]
    profile = Profile([(y, *(r * build.legs for r in radii), 0) for y, *radii in rings], bulges=pads)
    return trouser_legs(build, profile, profile.heights if near else _FAR_TROUSER_ROWS, 16 if near else 8)


def socks(build, near):
    rings = [(0.52, 0.058, 0.055, 0.060), (0.46, 0.063, 0.057, 0.072), (0.40, 0.067, 0.056, 0.084),
             (0.33, 0.060, 0.052, 0.072), (0.24, 0.045, 0.044, 0.050), (0.17, 0.039, 0.042, 0.043),
             (0.11, 0.039, 0.046, 0.044)]
    profile = Profile([(y, *(r * build.legs ** (0.9 if y > 0.3 else 0.4) for r in radii), 0) for y, *radii in rings])
    sock = profile.loft(12 if near else 6, atlas.SOCK, None if near else _FAR_SOCK_ROWS, atlas.SOCK_SPAN)
    return sock.moved(_at_hip).bound_along(_LEG_JOINTS).with_mirror()


def shoes(near):
    """Lofted from heel to toe; in the texture u runs that way and v from the top down to the sole."""
    sections = [(-0.078, 0.0, 0.10), (-0.07, 0.034, 0.15), (-0.035, 0.049, 0.168), (0.035, 0.051, 0.165),
                (0.075, 0.053, 0.118), (0.13, 0.058, 0.085), (0.175, 0.056, 0.066), (0.22, 0.043, 0.055),
                (0.245, 0.022, 0.042), (0.25, 0.0, 0.03)]
    outline = [(0, 1), (0.55, 0.94), (0.88, 0.66), (1.0, 0.28), (1.0, 0.06), (0.85, 0)]
    if not near:
        sections, outline = [sections[i] for i in (0, 1, 3, 5, 7, 9)], [(0.62, 0.98), (1.05, 0.3), (0.95, 0)]
    outline = np.array([(-x, y) for x, y in outline[::-1] if x] + outline + [(-outline[-1][0], 0)])
    z, width, height = (column[:, None] for column in np.array(sections).T)
    points = np.stack(np.broadcast_arrays(width * outline[:, 0], height * outline[:, 1], z), -1)
    uvs = in_region(atlas.CLEAT, (z - z.min()) / np.ptp(z), 1 - points[..., 1] / height.max())
    shoe = sheet(points, uvs).moved(_at_hip)
    ball = TOE_FROM_ANKLE[2]
    return shoe.bound_along({ball - 0.03: "RightFoot", ball + 0.025: "RightToes"}, shoe.points[:, 2]).with_mirror()


def towel(build):
    """Hangs from the belt at the back of the left hip."""
    v, u = np.meshgrid(np.linspace(0, 1, 4), np.linspace(-1, 1, 3), indexing="ij")
    depth = (0.126 + 0.052 * np.sin(v * 1.9)) * build.waist ** 0.8
    points = np.stack([-0.05 + u * (0.022 + 0.02 * v), 1.165 - 0.22 * v, -depth - 0.008 * (1 - u * u)], -1)
    uvs = in_region(flat(atlas.SWATCHES["white"]), 0, 0)
    faces = [sheet(points, uvs, inside=(0, 1, 0)), sheet(points + (0, 0, 0.002), uvs, inside=(0, 1, -1))]
    return join(faces).bound_along({1.12: "Hips", 0.94: {"Hips": 0.7, "LeftUpperLeg": 0.3}})
