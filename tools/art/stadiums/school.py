"""The school field: aluminium bleachers, a press box, a fence, the school itself and the trees beyond."""

import numpy as np

import fittings
from layout import ALUMINIUM, GROUND, MATERIALS, STEEL, Section, floodlight, ring
from mesh_kit import X, Y, Z, Model, rect_uvs, right_of, vec
from stands import SEAT_WIDTH, add_fan, add_suites

FENCE_HEIGHT = 1.5
DECK_HEIGHT = 1.3
ROW_DEPTH = 0.95
ROW_RISE = 0.48
BAY_WIDTH = 12.0

_BUS_YELLOW = (1.7, 1.15, 0.15)


def _fence(model):
    for index, section in enumerate(ring(42.6, 79, 33, 9, 2, 5)):
        mesh = (0, 0, section.width(0) * 4, FENCE_HEIGHT * 4)
        model.quad("Fence", section.strip((0, GROUND), (0, FENCE_HEIGHT)), ALUMINIUM, rect_uvs(mesh))
        model.tube("Structure", section.at(0, 0, FENCE_HEIGHT), section.at(1, 0, FENCE_HEIGHT), 0.06, ALUMINIUM, 3)
        model.tube("Structure", section.at(0, 0, 0), section.at(0, 0, FENCE_HEIGHT), 0.06, ALUMINIUM, 3)
        fittings.add_board(model, section.strip((-0.1, 0.35), (-0.1, 1.35), (0.1, 0.9)), index, 0.8)


def _row(index):
    return 1.2 + index * ROW_DEPTH, DECK_HEIGHT + (index + 1) * ROW_RISE


def _railing(model, start, end, posts):
    for height in (0.55, 1.1):
        model.tube("Structure", start + Y * height, end + Y * height, 0.05, ALUMINIUM, 3)
    for foot in np.linspace(start, end, posts):
        model.tube("Structure", foot, foot + Y * 1.1, 0.05, ALUMINIUM, 3)


def _bleacher_frame(model, stand, rows, bays):
    back = _row(rows)[0], _row(rows - 1)[1]
    for bay in range(bays):
        span = (bay / bays, (bay + 1) / bays)
        model.quad("TeamPrimary", stand.strip((0, GROUND), (0, DECK_HEIGHT + 0.5), span), (1.2,) * 3)
        model.quad("Structure", stand.strip((0, DECK_HEIGHT), (1.2, DECK_HEIGHT), span), ALUMINIUM)
        for depth, height in map(_row, range(rows)):
            model.quad("TeamPrimary", stand.strip((depth, height - ROW_RISE), (depth, height), span), (0.8,) * 3)
            model.quad("Structure", stand.strip((depth, height), (depth + ROW_DEPTH, height), span), ALUMINIUM)
    _railing(model, stand.at(0, *back), stand.at(1, *back), 2 * bays + 1)
    for across in (0, 1):
        _railing(model, stand.at(across, 0, DECK_HEIGHT), stand.at(across, *back), 4)
        for depth, height in map(_row, range(1, rows, 3)):
            model.tube("Structure", stand.at(across, depth, 0), stand.at(across, depth, height), 0.12, STEEL, 3)
    for bay in range(bays + 1):
        fittings.add_flag(model, stand.at(bay / bays, *back), 4.5, bay)


def _bleachers(model, front, out, bays, rows, attendance, rng):
    half = right_of(out) * bays * BAY_WIDTH / 2
    stand = Section(front - half, front + half, out, out)
    _bleacher_frame(model, stand, rows, bays)
    seats = int(BAY_WIDTH / SEAT_WIDTH)
    for row, bay, seat in np.ndindex(rows, bays, seats - 1):
        across = (bay + (seat + 1 + rng.uniform(-0.2, 0.2)) / seats) / bays
        if rng.random() < attendance * (1.1 - 1.3 * (across - 0.5) ** 2 - 0.012 * row):
            depth, height = _row(row)
            add_fan(model, stand.at(across, depth - 0.3, height - rng.uniform(0.1, 0.4)), -out, rng)
    return stand


def _press_box(model, stand, rows, rng):
    depth, height = _row(rows)
    foot = stand.at(0.5, depth + 2.2, 0)
    model.box("Structure", foot, (20, height + 5.6, 4), (1.1, 1.1, 1.1), stand.out)
    model.box("TeamPrimary", foot + Y * (height + 5.6), (21.5, 0.5, 5.6), (1.5,) * 3, stand.out, underside=True)
    front = Section(foot - stand.along * 9, foot + stand.along * 9, stand.out, stand.out)
    add_suites(model, front, -2.1, height + 1.2, height + 3.4, rng)
    fittings.add_board(model, front.strip((-2.1, height + 3.55), (-2.1, height + 5.45), (0.08, 0.92)), 0)


def _building(model, foot, size, storeys):
    width, height, depth = size
    for out, across, reach in ((Z, width, depth), (-Z, width, depth), (X, depth, width), (-X, depth, width)):
        model.panel("Brick", foot + out * reach / 2 + Y * height / 2, right_of(-out) * across, Y * height,
                    np.outer((0.85, 0.6, 0.6, 0.85), (0.95, 0.92, 1)), (0, 0, round(across / 4.5) / 4, storeys / 2),
                    lit=False)
    model.box("Structure", foot + Y * height, (width + 1, 0.6, depth + 1), (0.7, 0.7, 0.75), underside=True)


def _water_tower(model, foot):
    for leg in (X, -X, Z, -Z):
        model.tube("Structure", foot + leg * 6, foot + leg * 4.5 + Y * 25, 0.3, ALUMINIUM, 3)
    model.tube("Structure", foot, foot + Y * 23, 0.7, ALUMINIUM)
    model.lathe("Structure", foot, [(0.7, 22), (4.5, 23.5), (6, 26)], (1.5,) * 3, 12)
    model.lathe("TeamPrimary", foot, [(6, 26), (6, 29)], (2.4,) * 3, 12)
    model.lathe("Structure", foot, [(6, 29), (6, 31), (4, 33), (0, 34.2)], (1.7,) * 3, 12)


def _bus(model, foot):
    model.box("Structure", foot + Y * 0.6, (11, 2.6, 2.7), _BUS_YELLOW)
    model.box("Structure", foot + X * 6.3 + Y * 0.6, (1.6, 1.3, 2.5), _BUS_YELLOW)
    for x in np.linspace(-4.6, 4.6, 8):
        model.box("Structure", foot + X * x + Y * 2, (1, 0.8, 2.8), (0.12, 0.16, 0.26))
    for x in (-3.4, 5.6):
        model.box("Structure", foot + X * x, (1.1, 1.1, 2.8), (0.05, 0.05, 0.06))


def _woods(model, rng):
    for depth, height in ((0, 15), (16, 22)):
        for section in ring(76, 130, 50, 14, 5, 7):
            foot = section.at(rng.random(), depth + rng.uniform(-4, 4), 0)
            fittings.add_tree(model, foot, height * rng.uniform(0.85, 1.3), rng)


def build_school(rng):
    model = Model("School", MATERIALS, floodlight(48))
    fittings.add_field_furniture(model)
    _fence(model)
    _press_box(model, _bleachers(model, X * 44.5, X, 7, 14, 0.92, rng), 14, rng)
    _bleachers(model, X * -44.5, -X, 7, 11, 0.85, rng)
    for sign in (-1, 1):
        _bleachers(model, Z * sign * 81, Z * sign, 3, 7, 0.85, rng)
        fittings.add_big_screen(model, vec(sign * 36, 0, sign * 88), 5.5, 7.5)
        for z in (-47, 47):
            fittings.add_light_tower(model, vec(sign * 49, 0, z), 25, 5, 3)
        for x in (-24, 24):
            fittings.add_light_tower(model, vec(x * 1.2 - sign * 6, 0, sign * 96), 23, 4, 2)
    _building(model, vec(-26, 0, 120), (64, 10, 14), 2)
    _building(model, vec(-26, 0, 117), (16, 15, 14), 3)
    _building(model, vec(30, 0, -118), (44, 10, 16), 2)
    _water_tower(model, vec(48, 0, 165))
    for x in (30, 46):
        _bus(model, vec(x, GROUND, -88))
    _woods(model, rng)
    fittings.add_sky(model)
    fittings.add_surroundings(model, 60, 95)
    return model
