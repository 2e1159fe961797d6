"""A team's uniform: the light kit and the dark kit, side by side in one texture."""

from dataclasses import dataclass

import numpy as np
from PIL import Image

import atlas
from paint.canvas import Canvas, lightness, mix, spot

_KIT_SIZE = 768
_WHITE, _BLACK = (244, 245, 248), (22, 23, 28)
_FRONT, _OUTSIDE, _BACK = 0.25, 0.5, 0.75


@dataclass
class Kit:
    cloth: tuple  # jersey and trousers: all light or all dark, so that the sides never look alike
    trim: tuple  # stands out on the cloth
    accent: tuple  # the third colour
    helmet: tuple
    emblem: Image.Image
    style: int  # one of three cuts
    quarterback: bool


def _folds(u, y, low, high, strength):
    """Creases where cloth bunches up, strongest at the sides."""
    waves = np.sin(y * 150 + 5 * np.sin(u * 4 * np.pi) + 2 * np.sin(u * 14 * np.pi))
    return 1 - strength * (0.5 + 0.5 * waves) * np.exp(-((y - (low + high) / 2) / ((high - low) / 2)) ** 2)


def _jersey(canvas, kit):
    with canvas.region(atlas.JERSEY, kit.cloth, atlas.JERSEY_SPAN) as brush:
        for side in (0, _OUTSIDE, 1):
            for half, color in ((0.05, kit.accent), (0.04, kit.trim)):
                brush.polygon([(side - half, 1.52), (side + half, 1.52), (side + half / 2, 1.0),
                               (side - half / 2, 1.0)], color)
        if kit.style == 1:
            brush.band(1.712, 1.685, kit.trim)
        brush.band(1.80, 1.757, kit.trim)
        brush.polygon([(_FRONT - 0.11, 1.77), (_FRONT + 0.11, 1.77), (_FRONT, 1.675)], kit.trim)
        if kit.quarterback:
            brush.oval(_FRONT + 0.105, 1.675, 0.013, 0.02, kit.accent)
        brush.shade(lambda u, y: _folds(u, y, 1.12, 1.32, 0.06) - 0.09 * np.exp(-((y - 1.43) / 0.014) ** 2))


def _sleeve(canvas, kit):
    with canvas.region(atlas.SLEEVE, kit.cloth, atlas.SLEEVE_SPAN) as brush:
        if kit.style == 0:
            brush.band(-0.085, -0.165, kit.trim)
            brush.band(-0.11, -0.14, kit.accent)
        elif kit.style == 1:
            brush.band(-0.06, -0.3, kit.accent)
            brush.band(-0.075, -0.3, kit.trim)
        else:
            brush.band(-0.135, -0.3, kit.accent)
            brush.band(-0.15, -0.3, kit.trim)
            brush.stamp(kit.emblem, _OUTSIDE, -0.035, 0.09, 0.07)


def _trousers(canvas, kit):
    with canvas.region(atlas.TROUSERS, mix(kit.cloth, _BLACK, 0.05), atlas.TROUSERS_SPAN) as brush:
        taper = 0.3 if kit.style == 2 else 1.15
        for half, color in ((0.05, kit.trim), (0.02, kit.accent)):
            brush.polygon([(_OUTSIDE - half, 1.2), (_OUTSIDE + half, 1.2), (_OUTSIDE + half * taper, 0.4),
                           (_OUTSIDE - half * taper, 0.4)], color)
        brush.band(1.3, 1.128, kit.trim if lightness(kit.cloth) > 0.5 else _BLACK)
        brush.box(0.10, 0.15, 1.165, 1.132, (190, 194, 200))

        def pad_outline(u, y):
            return np.exp(-((np.hypot((u - 0.275) / 0.125, (y - 0.80) / 0.115) - 1) / 0.09) ** 2)

        brush.shade(lambda u, y: _folds(u, y, 0.58, 0.68, 0.08) - 0.08 * pad_outline(u, y)
                    - 0.12 * spot(u, y, _BACK, 0.94, 0.16, 0.02))


def _footwear(canvas, kit):
    light = lightness(kit.cloth) > 0.5
    with canvas.region(atlas.SOCK, kit.cloth, atlas.SOCK_SPAN) as brush:
        brush.band(0.43, 0.33, kit.trim)
        brush.band(0.395, 0.365, kit.accent)
    with canvas.region(atlas.CLEAT, _WHITE if light else _BLACK) as brush:
        for u in (0.2, 0.31):
            brush.polygon([(u, 0.86), (u + 0.07, 0.86), (u + 0.17, 0.42), (u + 0.13, 0.42)], kit.trim)
        brush.band(-1, 0.1, kit.trim)
        brush.band(0.88, 2, _BLACK if light else kit.trim)


def _helmet(canvas, kit, primary, secondary):
    stripe = primary if abs(lightness(primary) - lightness(kit.helmet)) > 0.2 else secondary
    with canvas.region(atlas.HELMET, stripe) as brush:
        if kit.style != 2:
            brush.oval(0.5, 0.5, 0.468, 0.468, _WHITE if lightness(kit.helmet) < 0.8 else secondary)
        brush.oval(0.5, 0.5, 0.448, 0.448, kit.helmet)
        brush.stamp(kit.emblem, 0.455, 0.385, 0.235, 0.235)
        brush.oval(0.51, 0.655, 0.024, 0.024, _BLACK)
        for u, v in ((0.72, 0.19), (0.20, 0.26), (0.14, 0.38)):
            brush.oval(u, v, 0.012, 0.012, mix(kit.helmet, _BLACK, 0.8))


def _kit_picture(kit, primary, secondary):
    canvas = Canvas(_KIT_SIZE, kit.cloth)
    for paint in (_jersey, _sleeve, _trousers, _footwear):
        paint(canvas, kit)
    _helmet(canvas, kit, primary, secondary)
    light = lightness(kit.cloth) > 0.5
    swatches = {"mask": (205, 209, 216) if lightness(kit.helmet) < 0.4 else primary, "padding": (14, 14, 17),
                "glove": _WHITE if kit.quarterback or not light else kit.trim, "white": _WHITE,
                "trim": kit.trim}
    for name, color in swatches.items():
        canvas.fill(atlas.SWATCHES[name], color)
    return canvas.finished()


def _dark_cloth(primary):
    """The team's colour, deepened until it stands out from the turf by brightness alone. A green needs more."""
    red, green, blue = primary
    brightest = 0.15 if green > red and green > 0.85 * blue else 0.25
    return mix((0, 0, 0), primary, min(1, brightest / lightness(primary)))


def uniform(primary, secondary, helmet, emblem, style, quarterback):
    picture = Image.new("RGB", (2 * _KIT_SIZE, _KIT_SIZE))
    for half, colors in enumerate(((_WHITE, primary, secondary), (_dark_cloth(primary), secondary, _WHITE))):
        kit = Kit(*colors, helmet, emblem, style, quarterback)
        picture.paste(_kit_picture(kit, primary, secondary), (half * _KIT_SIZE, 0))
    return picture
