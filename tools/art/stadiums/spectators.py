"""Draws the fans: the cheering atlas of the front rows, and the painted crowd of the far stands."""

from dataclasses import dataclass

import numpy as np
from PIL import Image, ImageDraw

import painting
from layout import TEXTURES

CELL = (64, 128)
ABOVE_THE_KNEES = (8, 96)  # the rows of a cell that the stands do not hide
FRAMES = 8
FAR_TILE_FANS = (32, 16)

_OVERSAMPLING = 3
_SKINS = [(244, 200, 166), (226, 172, 130), (190, 132, 92), (140, 92, 62), (98, 64, 46)]
_HAIR = [(34, 26, 24), (74, 48, 30), (140, 94, 48), (214, 176, 98), (168, 168, 172)]
_TROUSERS = [(46, 62, 100), (34, 38, 50), (132, 116, 88), (62, 84, 124)]
_STREET_CLOTHES = [(236, 236, 238), (222, 224, 230), (44, 48, 60), (120, 126, 138), (70, 82, 112), (196, 184, 160)]
_CLOTH = (250, 250, 250)
_SHOULDER_Y = 52


@dataclass
class Fan:
    gesture: str
    skin: tuple
    hair: tuple
    trousers: tuple
    head: str = "short"
    shirt: tuple = None  # None takes the team's colour


class _Canvas:
    """Draws a figure and, in step with it, the mask of what takes the team's colour."""

    def __init__(self, lift):
        size = (CELL[0] * _OVERSAMPLING, CELL[1] * _OVERSAMPLING)
        self.figure, self.mask = Image.new("RGBA", size), Image.new("L", size)
        self.lift = lift

    def _draw(self, method, points, color, shade=1.0, **options):
        # Rounded, so that the last bits of a sine, which differ between machines, cannot move a pixel's edge.
        scaled = [(round((x + CELL[0] / 2) * _OVERSAMPLING, 6), round((y - self.lift) * _OVERSAMPLING, 6))
                  for x, y in points]
        fill = tuple(min(255, round(channel * shade)) for channel in color or _CLOTH)
        getattr(ImageDraw.Draw(self.figure), method)(scaled, fill=fill, **options)
        getattr(ImageDraw.Draw(self.mask), method)(scaled, fill=0 if color else 255, **options)

    def oval(self, center, radii, color, shade=1.0):
        self._draw("ellipse", [np.subtract(center, radii), np.add(center, radii)], color, shade)

    def shape(self, points, color, shade=1.0):
        self._draw("polygon", points, color, shade)

    def limb(self, start, end, width, color, shade=1.0):
        self._draw("line", [start, end], color, shade, width=round(width * _OVERSAMPLING))
        for point in (start, end):
            self.oval(point, (width / 2, width / 2), color, shade)


def _pose(gesture, phase):
    """The jump height, and the (elbow, hand) of the left and the right arm."""
    swing, beat = np.sin(phase), 0.5 - 0.5 * np.cos(phase)
    hanging = ((-16, 68), (-15, 82))
    clap = 3 + 9 * np.abs(swing)
    return {
        "clap": (0, ((-17, 68), (-clap, 58)), ((17, 68), (clap, 58))),
        "jump": (7 * beat, ((-20, 42), (-21 - 3 * beat, 30 - 5 * beat)), ((20, 42), (21 + 3 * beat, 30 - 5 * beat))),
        "fist": (2 * beat, hanging, ((21, 54 - 15 * beat), (18, 41 - 19 * beat))),
        "scarf": (0, ((-18 + 2 * swing, 38), (-19 + 6 * swing, 21)), ((18 + 2 * swing, 38), (19 + 6 * swing, 21))),
        "finger": (beat, ((-19, 66), (-11, 78)), ((19, 42), (17 + 6 * swing, 28))),
        "shout": (1.5 * beat, ((-18, 62 - 3 * beat), (-7, 46)), ((18, 62 - 3 * beat), (7, 46))),
        "pompoms": (3 * np.abs(swing), ((-19, 54 + 9 * swing), (-21, 42 + 16 * swing)),
                    ((19, 54 - 9 * swing), (21, 42 - 16 * swing))),
        "watch": (0, hanging, ((16, 68), (15, 82))),
    }[gesture]


def _draw_body(canvas, fan):
    for side in (-1, 1):
        canvas.limb((side * 5.5, 86), (side * 7, 120), 10, fan.trousers, 0.8 if side > 0 else 0.95)
        canvas.oval((side * 8, 124), (6, 3.5), (210, 212, 218), 0.7)
    canvas.shape([(-13, 50), (-5, 47), (5, 47), (13, 50), (12, 86), (-12, 86)], fan.shirt, 0.94)
    canvas.shape([(7, 52), (13, 50), (12, 86), (5, 86)], fan.shirt, 0.76)
    canvas.shape([(-12, 76), (12, 73), (12, 86), (-12, 86)], fan.shirt, 0.68)
    if fan.gesture in ("jump", "fist"):
        for x in (-4, 3):
            canvas.shape([(x - 1.5, 58), (x + 2, 58), (x + 2, 70), (x - 1.5, 70)], (240, 240, 240))
    elif fan.gesture in ("finger", "scarf"):
        canvas.shape([(-12.5, 60), (12.5, 60), (12.5, 64), (-12.5, 64)], (232, 232, 232))


def _draw_head(canvas, fan, sway):
    if fan.head == "long":
        for side in (-1, 1):
            canvas.limb((sway + side * 6, 35), (sway + side * 8.5, 51), 5.5, fan.hair)
    canvas.limb((0, 44), (0, 48), 7, fan.skin, 0.76)
    canvas.oval((sway, 35.5), (8.2, 8), fan.hair)
    canvas.oval((sway, 39), (7, 8), fan.skin, 0.84)
    canvas.oval((sway - 0.9, 38.6), (6, 7.3), fan.skin)
    if fan.head == "cap":
        canvas.oval((sway, 31.5), (8.2, 5), None)
        canvas.oval((sway + 1, 34.5), (9.5, 1.8), None, 0.66)
    else:
        canvas.oval((sway - 1, 31.5), (7, 3.4), fan.hair)
    for side in (-1, 1):
        canvas.oval((sway + side * 2.8, 38.4), (0.9, 1), (38, 28, 28))
    canvas.oval((sway, 43), (2.1, 0.7 if fan.gesture in ("clap", "watch") else 1.5), (104, 40, 40))


def _draw_prop(canvas, gesture, left, right):
    if gesture == "scarf":
        for step, x in enumerate(np.linspace(left[0], right[0], 6)[:-1]):
            canvas.shape([(x, 13), (x + 7.8, 13), (x + 7.8, 22), (x, 22)], (240, 240, 240) if step % 2 else None)
    elif gesture == "finger":
        canvas.oval((right[0], right[1] - 3), (7, 7), painting.LIGHT_GOLD)
        canvas.limb((right[0] - 2, right[1] - 6), (right[0] - 2, right[1] - 19), 5, painting.LIGHT_GOLD)
    elif gesture == "pompoms":
        for hand in (left, right):
            for step, angle in enumerate(np.linspace(0, 2 * np.pi, 12, endpoint=False)):
                canvas.limb(hand, (hand[0] + 6 * np.cos(angle), hand[1] + 6 * np.sin(angle)), 3,
                            (245, 245, 245) if step % 2 else None)


def draw_fan(fan, phase):
    """Returns the figure and its mask, each one cell large."""
    lift, *arms = _pose(fan.gesture, phase)
    canvas = _Canvas(lift)
    _draw_body(canvas, fan)
    _draw_head(canvas, fan, 1.2 * np.sin(phase))
    for side, (elbow, hand) in zip((-1, 1), arms):
        shade = 0.82 if side > 0 else 1.0
        canvas.limb((side * 11, _SHOULDER_Y), elbow, 7.5, fan.shirt, shade)
        canvas.limb(elbow, hand, 5.2, fan.skin, shade * 0.95)
        canvas.oval(hand, (3.3, 3.3), fan.skin, shade)
    _draw_prop(canvas, fan.gesture, arms[0][1], arms[1][1])
    return canvas.figure.resize(CELL, Image.BOX), canvas.mask.resize(CELL, Image.BOX)


CHEERING = [
    Fan("clap", _SKINS[0], _HAIR[2], _TROUSERS[0], "long"),
    Fan("jump", _SKINS[3], _HAIR[0], _TROUSERS[1]),
    Fan("fist", _SKINS[1], _HAIR[1], _TROUSERS[3], "cap"),
    Fan("scarf", _SKINS[2], _HAIR[0], _TROUSERS[2]),
    Fan("clap", _SKINS[4], _HAIR[0], _TROUSERS[0], "cap"),
    Fan("shout", _SKINS[0], _HAIR[1], _TROUSERS[1]),
    Fan("pompoms", _SKINS[1], _HAIR[3], _TROUSERS[3], "long"),
]


def _keyed(figure, mask):
    """The figure with its clothing in pure green, which the game dyes."""
    pixels = np.array(figure) / 255
    clothing = np.minimum(np.array(mask) / 255 / np.maximum(pixels[..., 3], 0.01), 1)
    pixels[..., (0, 2)] *= 1 - clothing[..., None]
    return painting.from_floats(pixels)


def _cheering_atlas():
    top, bottom = ABOVE_THE_KNEES
    atlas = Image.new("RGBA", (CELL[0] * FRAMES, (bottom - top) * len(CHEERING)))
    for row, fan in enumerate(CHEERING):
        for frame in range(FRAMES):
            cell = _keyed(*draw_fan(fan, 2 * np.pi * frame / FRAMES)).crop((0, top, CELL[0], bottom - 2))
            atlas.paste(cell, (frame * CELL[0], row * (bottom - top)))
    return atlas


def _random_fan(rng):
    def pick(options):
        return options[rng.integers(len(options))]

    gesture = pick(["watch"] * 5 + ["clap"] * 4 + ["shout", "shout", "fist", "fist", "jump", "scarf", "finger"])
    shirt = None if rng.random() < 0.7 else pick(_STREET_CLOTHES)
    return Fan(gesture, pick(_SKINS), pick(_HAIR), pick(_TROUSERS), pick(["short", "long", "cap"]), shirt)


def _far_crowd(rng):
    """Rows of fans that tile both ways. The alpha falls to a half where the team's colour shows."""
    pitch = (40, 44)
    size = (FAR_TILE_FANS[0] * pitch[0], FAR_TILE_FANS[1] * pitch[1])
    colors, untinted = Image.new("RGB", size, (96, 98, 108)), Image.new("L", size, 148)
    fading = np.clip(1.5 - np.arange(CELL[1]) / 120, 0.5, 1)[:, None, None]
    seats = {}
    for row, column in np.ndindex(FAR_TILE_FANS[1], FAR_TILE_FANS[0]):
        figure, mask = draw_fan(_random_fan(rng), rng.uniform(0, 2 * np.pi))
        shaded = painting.from_floats(np.array(figure)[..., :3] / 255 * fading * rng.uniform(0.85, 1.1))
        seats[row, column] = (shaded, mask.point(lambda value: 255 - value // 2), figure.getchannel("A"),
                              rng.integers(-7, 8, 2))
    for row in range(-3, FAR_TILE_FANS[1] + 1):
        for column in range(-2, FAR_TILE_FANS[0] + 1):
            shaded, mask, cover, jitter = seats[row % FAR_TILE_FANS[1], column % FAR_TILE_FANS[0]]
            corner = (int(column * pitch[0] + row % 2 * pitch[0] // 2 + jitter[0]), int(row * pitch[1] + jitter[1]))
            colors.paste(shaded, corner, cover)
            untinted.paste(mask, corner, cover)
    return Image.merge("RGBA", [layer.resize((1024, 512), Image.LANCZOS) for layer in (*colors.split(), untinted)])


def paint_textures(rng):
    painting.save(_cheering_atlas(), TEXTURES + "Spectators")
    painting.save(_far_crowd(rng), TEXTURES + "FarCrowd", quality=85)
