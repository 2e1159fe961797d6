"""The helmet: shell, padding, face mask and chin strap, modelled around the middle of the head."""

import numpy as np
from scipy.interpolate import PchipInterpolator

import atlas
from figure.surface import ellipsoid, flat, in_region, join, sheet, tube, unit
from skeleton import HEAD_CENTRE

# The right half of the shell's edge, from the brow round the jaw flap to the nape.
_EDGE = [(0, 0.040, 0.16), (0.055, 0.040, 0.145), (0.100, 0.034, 0.105), (0.120, 0.005, 0.075), (0.118, -0.04, 0.072),
         (0.098, -0.078, 0.105), (0.082, -0.118, 0.112), (0.098, -0.135, 0.05), (0.112, -0.118, -0.02),
         (0.098, -0.098, -0.085), (0.056, -0.096, -0.128), (0, -0.098, -0.142)]
_FAR_EDGE = (0, 2, 4, 6, 8, 10, 11)
_CROWN = unit(np.array([0, 0.72, -0.69]))


def _on_shell(directions):
    """Round on top, and boxier below, where it guards the jaw."""
    x, y, z = np.moveaxis(directions, -1, 0)
    power = 2.15 + 0.75 * np.clip(-y * 2, 0, 1)
    flat_part = np.hypot(x / 0.128, z / np.where(z > 0, 0.156, 0.158))
    radius = (flat_part ** power + np.abs(y / np.where(y > 0, 0.146, 0.17)) ** power) ** (-1 / power)
    return directions * radius[..., None]


def _uvs(directions):
    """The side view, with equal steps of angle from the ear to the centre line. The front is to the right."""
    x, y, z = np.moveaxis(directions, -1, 0)
    away = np.arccos(np.clip(x, -1, 1)) / np.pi / np.maximum(np.hypot(y, z), 1e-9)
    return in_region(atlas.HELMET, 0.5 + z * away, 0.5 - y * away)


def _edge(near):
    edge = np.array(_EDGE)
    if not near:
        return unit(edge[list(_FAR_EDGE)])
    return unit(PchipInterpolator(range(len(edge)), edge)(np.linspace(0, len(edge) - 1, 2 * len(edge) - 1)))


def shell(near):
    edge = _edge(near)
    share = np.linspace(0, 1, 11 if near else 7)[:, None, None]
    angle = np.arccos(edge @ _CROWN)[None, :, None]
    directions = unit(np.sin((1 - share) * angle) * _CROWN + np.sin(share * angle) * edge)
    half = sheet(_on_shell(directions), _uvs(directions), inside=(0, 0, 0))
    return half.moved(lambda p: p + HEAD_CENTRE).bound_to("Head").with_mirror()


def _padding(near):
    """Closes the gap between the shell's edge and the head."""
    edge = _on_shell(_edge(near))
    inner = edge * (0.55, 0.8, 0.55) + (0, 0.012, 0)
    rows = [edge * 0.999, edge * 0.91 + (0, -0.002, 0), inner] if near else [edge * 0.999, inner]
    return sheet(np.array(rows), in_region(flat(atlas.SWATCHES["padding"]), 0, 0), inside=_CROWN * 0.3)


def _bar(half, near, radius=0.0062):
    """The right half of a level bar, curved as if it ran on into the left half."""
    whole = [(-x, y, z) for x, y, z in half[:0:-1]] + half
    rod = tube(whole, radius if near else 0.009, atlas.SWATCHES["mask"], 14 if near else 4, 5 if near else 3)
    rod.triangles = rod.triangles[rod.points[rod.triangles][..., 0].mean(1) > 0]
    return rod


def _face_mask(near, cage):
    mask = atlas.SWATCHES["mask"]
    bars = [_bar([(0, -0.036, 0.200), (0.078, -0.034, 0.168), (0.130, -0.022, 0.060)], near),
            _bar([(0, -0.140, 0.178), (0.062, -0.136, 0.156), (0.102, -0.108, 0.085)], near),
            _bar([(0, -0.078, 0.203), (0.072, -0.076, 0.172), (0.120, -0.066, 0.078)], near)]
    if not near:
        return bars
    uprights = [[(0.040, -0.036, 0.193), (0.038, -0.078, 0.196), (0.032, -0.140, 0.173)],
                [(0.100, 0.048, 0.112), (0.112, 0.005, 0.118), (0.106, -0.030, 0.126), (0.098, -0.072, 0.132),
                 (0.080, -0.126, 0.130)]]
    if cage:
        uprights.append([(0.003, 0.048, 0.162), (0.003, 0.0, 0.192), (0.003, -0.036, 0.2), (0.003, -0.078, 0.203)])
    clips = [ellipsoid(at, (0.009, 0.012, 0.012), atlas.SWATCHES["padding"], 6, 3)
             for at in ((0.129, -0.024, 0.058), (0.119, -0.066, 0.076))]
    return (bars + [_bar([(0, 0.050, 0.160), (0.058, 0.050, 0.145), (0.100, 0.048, 0.110)], near)] + clips
            + [tube(path, 0.0056, mask, 5, 5, up=(1, 0, 0)) for path in uprights])


def _chin_strap():
    white = atlas.SWATCHES["white"]
    strap = [(0.02, -0.122, 0.104), (0.078, -0.112, 0.122), (0.116, -0.098, 0.06), (0.127, -0.078, 0.0)]
    return [tube(strap, 0.003, white, 6, width=3.0), ellipsoid(strap[-1], (0.006, 0.011, 0.011), white, 6, 3)]


def fittings(near, cage=False):
    """Everything but the shell. A lineman's mask is a cage, with a bar down the middle."""
    pieces = [_padding(near), *_face_mask(near, cage), *(_chin_strap() if near else [])]
    both = [join(pieces).bound_to("Head").with_mirror()]
    if near:
        both.append(ellipsoid((0, -0.118, 0.088), (0.042, 0.026, 0.03), atlas.SWATCHES["white"], 8, 4).bound_to("Head"))
    return join(both).moved(lambda p: p + HEAD_CENTRE)
