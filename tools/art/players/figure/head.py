"""The head and the neck. In the skin texture the face is spread over the middle of the picture."""

import numpy as np

import atlas
from figure.surface import Profile, flat, in_region, join, sheet
from skeleton import HEAD_CENTRE

# Degrees from the front at even steps of u: the face gets most of the picture, and most of the points.
_DEGREES_BY_U = ((0, 0.12, 0.25, 0.5, 0.75, 0.88, 1), (-180, -85, -42, 0, 42, 85, 180))

_FEATURES = [(0.022, 0, 0.012, 55, 0.006), (-0.002, 23, 0.014, 14, -0.008), (-0.002, -23, 0.014, 14, -0.008),
             (-0.012, 0, 0.024, 6, 0.011), (-0.039, 0, 0.012, 9.5, 0.021), (-0.069, 0, 0.007, 18, 0.005),
             (-0.083, 0, 0.006, 15, 0.005), (-0.112, 0, 0.014, 22, 0.008), (-0.03, 42, 0.02, 18, 0.005),
             (-0.03, -42, 0.02, 18, 0.005)]
SKULL = Profile([(0.125, 0, 0, 0, -0.01), (0.112, 0.046, 0.050, 0.055, -0.01), (0.08, 0.077, 0.088, 0.090, -0.008),
                 (0.03, 0.088, 0.101, 0.105, -0.004), (-0.03, 0.086, 0.100, 0.098, 0), (-0.08, 0.076, 0.096, 0.075, 0),
                 (-0.112, 0.058, 0.080, 0.05, 0.008), (-0.129, 0.036, 0.055, 0.03, 0.022), (-0.135, 0, 0, 0, 0.03)],
                squareness=2.25, bulges=_FEATURES)

_FACE_ROWS = (0.055, 0.024, 0.008, -0.006, -0.024, -0.039, -0.053, -0.069, -0.083, -0.098, -0.114, -0.129, -0.135)


def face_u(degrees):
    return np.interp(degrees, _DEGREES_BY_U[1], _DEGREES_BY_U[0])


def _skull(heights, u):
    heights, (top, bottom) = np.asarray(heights), atlas.HEAD_SPAN
    uvs = in_region(atlas.FACE, u[None, :], ((top - heights) / (top - bottom))[:, None])
    points = SKULL.points(heights, np.interp(u, *_DEGREES_BY_U)) + HEAD_CENTRE
    return sheet(points, uvs, inside=HEAD_CENTRE).bound_to("Head")


def neck(thickness, sides):
    rings = [(1.84, 0.068, 0.06), (1.78, 0.071, 0.066), (1.73, 0.082, 0.078), (1.68, 0.10, 0.105)]
    profile = Profile([(y, wide * thickness, deep * thickness, deep * thickness, 0) for y, wide, deep in rings])
    return profile.loft(sides, flat(atlas.PLAIN_SKIN)).bound_along({1.70: "Collar", 1.76: "Neck", 1.83: "Head"})


def face(build, near):
    """Only what a helmet leaves in sight."""
    if not near:
        return join([_skull((0.055, -0.02, -0.10, -0.135), np.linspace(0.1, 0.9, 5)), neck(build.arms ** 0.5, 6)])
    u = np.concatenate([(0.08, 0.17), np.linspace(0.25, 0.75, 15), (0.83, 0.92)])
    return join([_skull(_FACE_ROWS, u), neck(build.arms ** 0.5, 12)])


def whole_head():
    heights = np.concatenate([(0.125, 0.112, 0.09, 0.06), np.linspace(0.04, -0.12, 27), (-0.129, -0.135)])
    return _skull(heights, np.linspace(0, 1, 49))
