"""The playing field of each level, and the school's running track.

The markings are strips much wider than their paint, with textures that vary only across the line. The mip level then
follows the line's own width on screen, so far lines fade instead of shimmering and near ones stay sharp.
"""

from dataclasses import dataclass

import numpy as np
from PIL import Image, ImageDraw

import painting
from layout import END_LINE, GOAL_LINE, GROUND, SIDELINE, TEXTURES, cheaply_sampled, floodlight, ring
from mesh_kit import X, Z, Model, rect_uvs, right_of, vec
from team_paint import EMBLEM_RECT, END_ZONE_RECTS

TURF_TILE = 8.0
LINE_STRIP = 1.25
LINE_PAINT = 0.16
HASH_LENGTH = 0.7
TRACK_LANES = 6
GLYPHS = "012345<>"
PAINT_WHITE = (0.96, 0.97, 0.95)


@dataclass
class Pitch:
    hashes: tuple
    border: float
    numbers_from_sideline: float
    half_size: tuple
    grass: tuple
    wear: float
    reach: float
    emblem: float


PITCHES = {
    "Rookie": Pitch((-7.0, 7.0), 0.4, 8.0, (60, 95), (0.98, 0.95, 0.80), 0.20, 22, 13),
    "Collegiate": Pitch((-4.5, 4.6), 1.0, 8.0, (38, 70), (0.90, 0.98, 0.88), 0.08, 34, 15),
    "AllPro": Pitch((-4.5, 4.6), 1.8, 11.0, (38, 70), (0.84, 0.97, 0.98), 0.03, 40, 16),
}


def _marking(name, layer=2):
    return {"texture": TEXTURES + name, "alpha": "BLEND", "extras": {"layer": layer}}


MATERIALS = {
    "Paint": _marking("Paint", layer=1),
    "Turf": cheaply_sampled("Turf"),
    "Lines": _marking("Line"),
    "Border": _marking("Border"),
    "Hashes": _marking("Hash"),
    "Numbers": _marking("Numbers"),
}


def _ground(x, z):
    return vec(x, GROUND, z)


def _turf_color(pitch, light, x, z, stripe):
    pools = 0.94 + 0.06 * np.cos(x / SIDELINE * 1.9) * (0.75 + 0.25 * np.cos(z / 9.5))
    worn = pitch.wear * np.exp(-((x / 8) ** 2) - (z / 42) ** 4) * (0.75 + 0.25 * np.sin(z * 0.43 + x))
    shade = np.minimum(light(_ground(x, z), vec(0, 1, 0)), 1)
    return np.multiply(pitch.grass, shade) * pools * stripe * vec(0.88 + worn, 1 - 0.15 * worn, 1)


def _lay_turf(model, pitch):
    half_width, half_length = pitch.half_size
    apron = np.linspace(SIDELINE, half_width, 2 if half_width < 45 else 5)[1:]
    xs = np.concatenate([-apron[::-1], np.linspace(-SIDELINE, SIDELINE, 9), apron])
    for z in np.arange(-half_length, half_length, 5.0):
        for left, right in zip(xs, xs[1:]):
            in_play = abs(left + right) / 2 < SIDELINE and abs(z + 2.5) < END_LINE
            stripe = (1.0 if z % 10 else 0.86) if in_play else 0.82
            spots = ((left, z), (left, z + 5), (right, z + 5), (right, z))
            model.quad("Turf", [_ground(*spot) for spot in spots],
                       [_turf_color(pitch, model.light, *spot, stripe) for spot in spots],
                       [(x / TURF_TILE, along / TURF_TILE) for x, along in spots], lit=False)


def _stripe(model, material, center, along, width, color=PAINT_WHITE):
    model.panel(material, center, along, right_of(-along) / np.linalg.norm(along) * width, color, (0.5, 0, 0.5, 1),
                lit=False)


def _paint_lines(model, pitch):
    for z in np.arange(-GOAL_LINE, GOAL_LINE + 1, 5):
        _stripe(model, "Lines", _ground(0, z), X * 2 * SIDELINE, LINE_STRIP * (2 if abs(z) == GOAL_LINE else 1))
    edge = pitch.border
    for sign in (-1, 1):
        _stripe(model, "Border", _ground(sign * (SIDELINE + edge / 2), 0), Z * 2 * (END_LINE + edge), 2 * edge)
        _stripe(model, "Border", _ground(0, sign * (END_LINE + edge / 2)), X * 2 * (SIDELINE + edge), 2 * edge)
        _stripe(model, "Lines", _ground(0, sign * (GOAL_LINE - 2.5)), X, LINE_STRIP)
        _stripe(model, "Lines", _ground(sign * 30.2, 0), Z * 50, LINE_STRIP)
        for z in (*np.arange(-59, -26, 3), *np.arange(29, 60, 3)):
            _stripe(model, "Lines", _ground(sign * 30.2, z), Z * 1.4, LINE_STRIP, (0.98, 0.80, 0.20))


def _paint_hashes(model, pitch):
    length = 2 * GOAL_LINE - 1
    for x in (*pitch.hashes, 0.6 - SIDELINE, SIDELINE - 0.6):
        model.panel("Hashes", _ground(x, 0), X * HASH_LENGTH * 4 / 3, Z * length, PAINT_WHITE, (0, 0, 1, length),
                    lit=False)


def _glyph(model, glyph, center, up, size):
    left = GLYPHS.index(glyph) / len(GLYPHS)
    model.panel("Numbers", center, right_of(up) * size[0], up * size[1], PAINT_WHITE,
                (left, 0, left + 1 / len(GLYPHS), 1), lit=False)


def _paint_numbers(model, pitch):
    for side in (-1, 1):
        up = -X * side
        right = right_of(up)
        for z in range(-40, 41, 10):
            center = _ground(side * (SIDELINE - pitch.numbers_from_sideline), z)
            for glyph, offset in zip(str(50 - abs(z)), (-1.05, 1.05)):
                _glyph(model, glyph, center + right * offset, up, (2.0, 2.7))
            if z:
                toward_goal = np.sign(z * right[2])
                _glyph(model, ">" if toward_goal > 0 else "<", center + right * 2.6 * toward_goal + up * 0.5, up,
                       (1.1, 1.2))


def build_field(mode):
    pitch = PITCHES[mode]
    model = Model("Field", MATERIALS, floodlight(pitch.reach))
    for sign, rect in zip((1, -1), END_ZONE_RECTS):
        model.panel("Paint", _ground(0, sign * (GOAL_LINE + END_LINE) / 2), X * sign * 2 * SIDELINE,
                    Z * sign * (END_LINE - GOAL_LINE), (0.94,) * 3, rect, lit=False)
    model.panel("Paint", _ground(0, 0), -Z * pitch.emblem, X * pitch.emblem, (0.94,) * 3, EMBLEM_RECT, lit=False)
    _lay_turf(model, pitch)
    _paint_lines(model, pitch)
    _paint_hashes(model, pitch)
    _paint_numbers(model, pitch)
    return model


def build_track():
    model = Model("Track", {"Track": _marking("Track", layer=1)}, floodlight(PITCHES["Rookie"].reach))
    for section in ring(35.5, 72, 26, 6, 1, 12):
        model.quad("Track", section.strip((0, GROUND), (TRACK_LANES + 0.4, GROUND)), uvs=rect_uvs((0.5, 0, 0.5, 1)))
    return model


def _turf(rng):
    shape = (512, 512)
    blades = 0.050 * painting.noise(rng, shape, (1.5, 0.6)) + 0.026 * painting.noise(rng, shape, 2.5)
    patches = 0.012 * painting.noise(rng, shape, 9)
    dry = 0.035 * painting.noise(rng, shape, 5)
    return painting.from_floats(np.dstack([0.345 * (1 + 1.4 * blades + patches + dry), 0.565 * (1 + blades + patches),
                                           0.235 * (1 + blades + patches)]))


def _profile(share, rows, columns=1, margin=0):
    """White paint over the middle `share` of the picture's height."""
    from_middle = np.abs(np.arange(rows) + 0.5 - rows / 2)
    alpha = np.tile(np.clip(share * rows / 2 - from_middle + 0.5, 0, 1)[:, None], columns) * 0.94
    alpha[:, :margin] = alpha[:, columns - margin:] = 0
    return painting.white_with_alpha(painting.from_floats(alpha))


def _numbers():
    cell = 128
    sheet = Image.new("RGBA", (cell * len(GLYPHS), 192))
    for index, glyph in enumerate(GLYPHS):
        middle = (index + 0.5) * cell
        if glyph.isdigit():
            painting.letter(sheet, glyph, (middle, 96), (96, 156), "white", stretch=1.4)
        else:
            tip = 48 if glyph == ">" else -48
            ImageDraw.Draw(sheet).polygon([(middle - tip, 44), (middle + tip, 96), (middle - tip, 148)], "white")
    return painting.white_with_alpha(sheet.getchannel("A").point(lambda alpha: alpha * 0.92))


def _track():
    lane, verge = 40, 8
    rows = np.tile(vec(0.66, 0.25, 0.18, 1), (TRACK_LANES * lane + 2 * verge, 1))
    rows[:verge // 2, 3] = rows[-verge // 2:, 3] = 0
    for line in range(verge, len(rows), lane):
        rows[line - 1:line + 2, :3] = 0.92
    return painting.from_floats(rows[:, None, :])


def paint_textures(rng):
    painting.save(_turf(rng), TEXTURES + "Turf", quality=88)
    painting.save(_profile(LINE_PAINT / LINE_STRIP, 128), TEXTURES + "Line")
    painting.save(_profile(0.5, 128), TEXTURES + "Border")
    painting.save(_profile(0.13, 64, columns=32, margin=4), TEXTURES + "Hash")
    painting.save(_numbers(), TEXTURES + "Numbers")
    painting.save(_track(), TEXTURES + "Track")
