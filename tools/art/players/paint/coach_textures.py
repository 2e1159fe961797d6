"""The coach's clothes, in the game's own navy and gold, and his face."""

import atlas
from paint.canvas import Canvas, spot
from paint.skins import paint_face

_NAVY, _GOLD, _KHAKI, _WHITE = (26, 42, 84), (214, 170, 96), (178, 160, 124), (238, 238, 240)
_TONE, _HAIR = (176, 124, 88), (74, 70, 70)
_FRONT = 0.25


def _badge(brush, u, y, half_u, half_y):
    """A T on a gold shield."""
    def points(*corners):
        return [(u + a * half_u, y + b * half_y) for a, b in corners]

    brush.polygon(points((-1, 1), (1, 1), (1, -0.3), (0, -1.1), (-1, -0.3)), _GOLD)
    brush.polygon(points((-0.65, 0.68), (0.65, 0.68), (0.65, 0.3), (0.2, 0.3), (0.2, -0.6), (-0.2, -0.6), (-0.2, 0.3),
                         (-0.65, 0.3)), _NAVY)


def clothes():
    canvas = Canvas(1024, _NAVY)
    with canvas.region(atlas.JERSEY, _NAVY, atlas.JERSEY_SPAN) as brush:
        brush.box(_FRONT - 0.016, _FRONT + 0.016, 1.8, 1.58, (18, 30, 62))
        for y in (1.675, 1.64, 1.605):
            brush.oval(_FRONT, y, 0.006, 0.006, _WHITE)
        _badge(brush, _FRONT - 0.105, 1.56, 0.024, 0.034)
    with canvas.region(atlas.SLEEVE, _NAVY, atlas.SLEEVE_SPAN) as brush:
        brush.band(-0.17, -0.3, _GOLD)
    with canvas.region(atlas.TROUSERS, _KHAKI, (1.17, 0.1)) as brush:
        brush.band(1.3, 1.13, (52, 34, 24))
        brush.box(0.1, 0.15, 1.166, 1.134, _GOLD)
        brush.shade(lambda u, y: 1 + 0.07 * spot(u, y, _FRONT, 0.5, 0.012, 0.45)
                    - 0.12 * spot(u, y, 0.5, 0.6, 0.008, 1))
    with canvas.region(atlas.CLEAT, _WHITE) as brush:
        brush.band(0.86, 2, _NAVY)
    with canvas.region(atlas.HELMET, _NAVY, (0.146, 0.04)) as brush:
        _badge(brush, _FRONT, 0.092, 0.036, 0.023)
    for name, color in (("glove", _NAVY), ("trim", _GOLD), ("padding", (24, 24, 28)), ("mask", (200, 204, 212))):
        canvas.fill(atlas.SWATCHES[name], color)
    return canvas.finished()


def skin():
    canvas = Canvas(1024, _TONE)
    with canvas.region(atlas.FACE, _TONE, atlas.HEAD_SPAN) as brush:
        for side in (-1, 1):
            hairline = [(0.345, 0.2), (0.345, -0.025), (0.365, -0.025), (0.375, 0.02), (0.41, 0.01), (0.43, -0.06),
                        (0.7, -0.08), (0.7, 0.2)]
            goatee = [(0, -0.056), (0.08, -0.057), (0.135, -0.072), (0.145, -0.11), (0.12, -0.2), (0, -0.2),
                      (0, -0.094),
                      (0.09, -0.093), (0.11, -0.074), (0.07, -0.067), (0, -0.066)]
            for outline in (hairline, goatee):
                brush.polygon([(0.5 + side * u, y) for u, y in outline], (*_HAIR, 225))
        paint_face(brush, _TONE, (48, 42, 40))
    return canvas.finished()
