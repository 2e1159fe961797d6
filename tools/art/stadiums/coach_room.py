"""The team's film room: a big screen, two whiteboards, rows of seats, and the club's honours on the walls."""

import numpy as np

from layout import TEXTURES
from mesh_kit import X, Y, Z, Model, right_of, unit, vec
from room_textures import FOLDER, JERSEYS

HALF_WIDTH, HEIGHT, BACK, FRONT = 6.0, 4.4, -11.0, 3.0
SCREEN_HEIGHT = 2.7

MATERIALS = {
    "Screen": {"texture": TEXTURES + "ScreenIdle"},
    "Furniture": {},
    **{name: {"texture": FOLDER + name} for name in ("BoardTwo", "BoardThree", "Jerseys", "Motto", "Rug", "Slats",
                                                     "Carpet")},
    "Glow": {"texture": TEXTURES + "Glow", "alpha": "BLEND", "extras": {"additive": True}},
}

_WALL, _LEATHER, _BLACK = (0.24, 0.31, 0.50), (0.20, 0.29, 0.58), (0.08, 0.09, 0.12)
_BRASS, _WOOD, _LAMP = (1.25, 0.95, 0.42), (0.60, 0.40, 0.24), (1.0, 0.90, 0.70)
_WALL_BAYS = (0.6, -2.2, -5.0, -7.8)
_DOWNLIGHTS = ([vec(x, HEIGHT - 0.02, 2.2) for x in (-4.3, 4.3)]
               + [vec(x, HEIGHT - 0.02, z) for x in (-5.2, -1.9, 1.9, 5.2) for z in _WALL_BAYS])


def _light(point, normal):
    color = vec(0.25, 0.27, 0.35) * (1 + 0.2 * normal[1])
    for lamp in _DOWNLIGHTS:
        toward, distance = unit(lamp - point), np.linalg.norm(lamp - point)
        cone = max(toward[1], 0) ** 3
        color += np.multiply(_LAMP, 2.6 * cone * np.clip(0.3 + 0.8 * toward @ normal, 0, 1) / (2.5 + distance**2))
    from_screen = vec(0, 2.3, FRONT - 0.3) - point
    return color + vec(0.5, 0.8, 1.5) * max(unit(from_screen) @ normal, 0) / (3 + from_screen @ from_screen)


def _shell(model):
    length, middle = FRONT - BACK, (FRONT + BACK) / 2
    model.grid("Carpet", Z * middle, X * 2 * HALF_WIDTH, Z * length, (12, 14), rect=(0, 0, 8, 9))
    model.grid("Furniture", vec(0, HEIGHT, middle), -X * 2 * HALF_WIDTH, Z * length, (6, 7), (0.5, 0.54, 0.7))
    model.grid("Slats", vec(0, HEIGHT / 2, FRONT), X * 2 * HALF_WIDTH, Y * HEIGHT, (40, 14), (1.3,) * 3, (0, 0, 11, 2))
    model.grid("Furniture", vec(0, HEIGHT / 2, BACK), -X * 2 * HALF_WIDTH, Y * HEIGHT, (4, 2), _WALL)
    model.box("Furniture", vec(0, 0, FRONT), (2 * HALF_WIDTH, 0.16, 0.1), _BLACK)
    model.panel("Rug", vec(0, 0.02, 1.2), X * 8, Z * 2.5, (0.72,) * 3, lit=False)
    for lamp in _DOWNLIGHTS:
        model.tube("Furniture", lamp, lamp - Y * 0.02, 0.15, _LAMP, 10, 0, lit=False)
        model.panel("Glow", lamp - Y * 0.04, -X * 1.3, Z * 1.3, np.multiply(_LAMP, 0.6), lit=False)


def _side_wall(model, side):
    out, length = X * side, FRONT - BACK
    foot = vec(side * HALF_WIDTH, 0, (FRONT + BACK) / 2)
    model.grid("Furniture", foot + Y * HEIGHT / 2, right_of(out) * length, Y * HEIGHT, (40, 12), np.multiply(_WALL, 1.5))
    model.box("Furniture", foot, (length, 1.05, 0.1), _WOOD, out)
    model.box("Furniture", foot + Y * 1.05, (length, 0.04, 0.14), _BRASS, out)
    model.box("Furniture", foot + Y * (HEIGHT - 0.3), (length, 0.04, 0.1), (0.35, 0.6, 1), out, True, lit=False)
    for index, z in enumerate(_WALL_BAYS):
        kind = (index + 1 + side) % len(JERSEYS)
        model.panel("Jerseys", vec(side * (HALF_WIDTH - 0.06), 2.35, z), right_of(out) * 1.2, Y * 1.5, (0.86,) * 3,
                    (kind / len(JERSEYS), 0, (kind + 1) / len(JERSEYS), 1), lit=False)


def _trophy(model, base, scale):
    model.box("Furniture", base, np.multiply((0.2, 0.09, 0.2), scale), _BLACK)
    cup = np.array([(0.08, 0.09), (0.02, 0.15), (0.02, 0.24), (0.09, 0.3), (0.125, 0.4), (0.13, 0.5)]) * scale
    model.lathe("Furniture", base, cup, np.multiply(_BRASS, 1.7), 10)


def _front_wall(model):
    middle, width = vec(0, 2.25, FRONT - 0.22), SCREEN_HEIGHT * 16 / 9
    model.box("Furniture", vec(0, 0, FRONT), (width + 0.9, HEIGHT, 0.2), _WALL)
    model.box("Furniture", middle + vec(0, -SCREEN_HEIGHT / 2 - 0.08, 0.08), (width + 0.16, SCREEN_HEIGHT + 0.16, 0.1),
              _BLACK)
    model.panel("Screen", middle, X * width, Y * SCREEN_HEIGHT, lit=False)
    model.panel("Motto", vec(0, 3.98, FRONT - 0.14), X * width, Y * width / 16, lit=False)
    model.box("Furniture", vec(0, 0, FRONT - 0.35), (width, 0.55, 0.5), _WOOD)
    for side, board in ((-1, "BoardTwo"), (1, "BoardThree")):
        model.box("Furniture", vec(side * (width / 2 + 0.45), 0, FRONT - 0.1), (0.04, HEIGHT, 0.04), (1, 0.8, 0.45),
                  lit=False)
        model.box("Furniture", vec(side * 4.4, 1.45, FRONT - 0.04), (2.26, 1.9, 0.06), (1.2, 1.25, 1.35))
        model.panel(board, vec(side * 4.4, 2.4, FRONT - 0.09), X * 2.16, Y * 1.8,
                    np.outer((0.72, 0.96, 0.96, 0.72), (1, 0.98, 0.95)), lit=False)
        model.box("Furniture", vec(side * 4.4, 0, FRONT - 0.35), (2.3, 0.75, 0.55), _WALL)
        model.box("Furniture", vec(side * 4.4, 0.75, FRONT - 0.35), (2.4, 0.05, 0.62), _WOOD)
        for offset, scale in ((-0.7, 0.8), (0, 1.15), (0.7, 0.8)):
            _trophy(model, vec(side * 4.4 + offset, 0.8, FRONT - 0.4), scale)


def _seat(model, foot):
    model.box("Furniture", foot + Y * 0.3, (0.62, 0.2, 0.6), _LEATHER)
    outline = [(0.32, 0.25, -0.36), (0.33, 0.86, -0.45), (0.29, 1.08, -0.47), (0.21, 1.16, -0.42),
               (0.29, 1.08, -0.33), (0.33, 0.45, -0.2)]
    for low, high in zip(outline, outline[1:]):
        model.quad("Furniture", [foot + np.multiply(point, (side, 1, 1))
                                 for point, side in ((low, -1), (high, -1), (high, 1), (low, 1))],
                   np.multiply(_LEATHER, 1.35))
    model.panel("Furniture", foot + vec(0, 0.97, -0.47), X * 0.4, vec(0, 0.035, -0.003), _BRASS)
    for side in (-1, 1):
        cheek = [foot + np.multiply(outline[index], (side, 1, 1)) for index in (0, 2, 4, 5)]
        model.quad("Furniture", cheek[::side], _LEATHER)
        model.box("Furniture", foot + X * side * 0.38, (0.1, 0.66, 0.66), _BLACK)
        model.box("Furniture", foot + vec(side * 0.38, 0.66, 0), (0.12, 0.04, 0.7), _WOOD)


def build_room():
    model = Model("Room", MATERIALS, _light)
    _shell(model)
    _front_wall(model)
    for side in (-1, 1):
        _side_wall(model, side)
        for row, seat in np.ndindex(4, 5):
            _seat(model, vec(side * (1.15 + seat * 0.88), 0, -0.9 - row * 1.6))
    model.marker("CoachSpot", (-2.75, 0.02, 1.2), yaw=165)
    model.marker("CameraStart", (0, 2.3, -10.2))
    model.marker("CameraTarget", (0, 1.95, -4.6))
    return model
