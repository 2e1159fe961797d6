"""What every stadium has: goal posts, pylons, benches, floodlights, the big screen and the sky."""

import numpy as np

from layout import ALUMINIUM, DARK, END_LINE, GOAL_LINE, GROUND, SIDELINE, STEEL
from mesh_kit import X, Y, Z, heading, rect_uvs, right_of, unit, vec
from scenery_textures import SIGNS, TREE_KINDS
from team_paint import BANNER_EMBLEM_RECT, BANNER_STRIP_RECTS

# The plane that kicks are aimed at, and the gap that a good one passes through.
GOAL_PLANE = 61.12
UPRIGHT_X = 3.08
CROSSBAR = 3.5
UPRIGHT_TOP = 14.5
SKY_RADIUS = 380.0

_POST_YELLOW = (1.3, 1.1, 0.12)
_ORANGE = (1.2, 0.45, 0.08)


def _goal_post(model, sign):
    def at(x, y, behind=0.0):
        return vec(x, y, sign * (GOAL_PLANE + behind))

    def pipe(start, end, radius):
        model.tube("Structure", start, end, radius, _POST_YELLOW, 6)

    neck = [at(0, GROUND, 1.8), at(0, 2.4, 1.8), at(0, 3.05, 1.5), at(0, 3.42, 0.9), at(0, CROSSBAR)]
    for start, end in zip(neck, neck[1:]):
        pipe(start, end, 0.14)
    pipe(at(-UPRIGHT_X - 0.08, CROSSBAR), at(UPRIGHT_X + 0.08, CROSSBAR), 0.12)
    for x in (-UPRIGHT_X, UPRIGHT_X):
        pipe(at(x, CROSSBAR), at(x, UPRIGHT_TOP), 0.1)
        for facing in (-1, 1):
            model.panel("Structure", at(x + 0.25, UPRIGHT_TOP - 0.45), vec(facing * 0.14, 0, 0), vec(-0.4, 0.9, 0),
                        _ORANGE)
    model.lathe("TeamPrimary", at(0, GROUND, 1.8), [(0.36, 0), (0.36, 2.0), (0.1, 2.1)], (1.2,) * 3)


def _bench(model, base, out):
    model.box("Structure", base + Y * 0.45, (7, 0.1, 0.6), ALUMINIUM, out)
    model.box("TeamPrimary", base + out * 0.34 + Y * 0.62, (7, 0.5, 0.08), forward=out)
    for along in (-3, 0, 3):
        model.box("Structure", base + Z * along + out * 0.08, (0.1, 0.45, 0.55), STEEL, out)


def _water_table(model, base, out):
    model.box("TeamSecondary", base, (2.2, 0.85, 0.9), (0.85,) * 3, out)
    for along in (-0.55, 0.55):
        top = base + Z * along + Y * 0.85
        model.lathe("Structure", top, [(0.25, 0), (0.27, 0.5)], _ORANGE, 6)
        model.lathe("Structure", top, [(0.29, 0.5), (0.27, 0.58), (0, 0.6)], (1.2,) * 3, 6)


def add_field_furniture(model):
    for sign in (-1, 1):
        _goal_post(model, sign)
        out = X * sign
        for z in (-END_LINE, -GOAL_LINE, GOAL_LINE, END_LINE):
            model.box("Structure", vec(sign * (SIDELINE + 0.1), GROUND, z), (0.16, 0.52, 0.16), _ORANGE)
        for z in (-16, -6, 6, 16):
            _bench(model, vec(sign * 34.2, GROUND, z), out)
        for z in (-22, 0, 22):
            _water_table(model, vec(sign * 34.4, GROUND, z), out)
        for z in (-11, 11):
            model.box("Structure", vec(sign * 34.5, GROUND, z), (1.3, 0.8, 0.8), (0.16, 0.17, 0.22), out)


def add_lamp_bank(model, center, columns, rows, glow):
    """A frame of lamps aimed at the field, with a halo `glow` yards across."""
    aim = unit(vec(0, 0, center[2] * 0.4) - center)
    right = unit(right_of(-aim))
    up = np.cross(-aim, right)
    model.panel("Lamps", center, right * columns * 1.1, up * rows * 1.1, rect=(0, 0, columns, rows), lit=False)
    model.panel("Structure", center - aim * 0.1, -right * columns * 1.1, up * rows * 1.1, STEEL)
    model.panel("Glow", center + aim * 2, right * glow, up * glow * 0.75, lit=False)


def add_light_tower(model, base, height, columns, rows):
    behind = unit(base * (1, 0, 0.6)) * 0.9
    model.tube("Structure", base + behind, base + behind + Y * height, 0.5, ALUMINIUM, 5, 0.25)
    add_lamp_bank(model, base + Y * height, columns, rows, columns * 4.2)


def add_big_screen(model, foot, bottom, height):
    """A 16:9 screen behind a goal, on legs, with the team's name above it and its emblem to both sides."""
    out = unit(foot * (0, 0, 1))
    right, width, wing = right_of(out), height * 16 / 9, height * 0.5
    header = (width + 2 * wing) / 11
    whole = width + 2 * wing + height * 0.2
    model.box("Structure", foot + out + Y * (bottom - height * 0.05), (whole, height * 1.15 + header, 1.6), DARK, out,
              underside=True)
    middle = foot + Y * (bottom + height / 2)
    model.panel("BigScreen", middle, right * width, Y * height, lit=False)
    for side in (-1, 1):
        beside = middle + right * side * ((width + wing) / 2 + height * 0.04)
        model.panel("TeamPrimary", beside + out * 0.1, right * wing, Y * height,
                    np.outer((0.45, 1, 1, 0.45), (1, 1, 1)), lit=False)
        model.panel("Banner", beside, right * wing, Y * wing, rect=BANNER_EMBLEM_RECT, lit=False)
        model.box("Structure", foot + out + right * side * width * 0.45, (height * 0.1, bottom, 1.2), STEEL, out)
    crown = middle + Y * (height * 0.54 + header / 2)
    model.panel("TeamPrimary", crown + out * 0.1, right * (whole - height * 0.12), Y * header, lit=False)
    model.panel("Banner", crown, right * header * 8, Y * header, rect=BANNER_STRIP_RECTS[0], lit=False)


def add_board(model, corners, index, shade=1.0):
    """One board of a run that alternates the team's banners with the league's signs."""
    if index % 3 < 2:
        material, rect = "Banner", BANNER_STRIP_RECTS[index % 3]
    else:
        row = index // 3 % len(SIGNS)
        material, rect = "Signs", (0, (row + 0.04) / len(SIGNS), 1, (row + 0.96) / len(SIGNS))
    model.quad(material, corners, (shade,) * 3, rect_uvs(rect), lit=False)


def add_flag(model, foot, height, index):
    model.tube("Structure", foot, foot + Y * height, 0.09, ALUMINIUM, 3)
    top, fly = foot + Y * height, vec(2.4, -0.3, 1.9)
    corners = [top - Y * 1.7, top, top + fly - Y * 0.7, top + fly - Y * 0.9]
    for winding in (corners, corners[::-1]):
        model.quad("TeamSecondary" if index % 2 else "TeamPrimary", winding, (0.8,) * 3, lit=False)


def add_tree(model, foot, height, rng):
    kind = rng.integers(TREE_KINDS)
    out = unit(foot * (1, 0, 1))
    shade = model.light(foot, -out) * rng.uniform(1.1, 1.7)
    model.panel("Trees", foot + Y * height / 2, right_of(out) * height * 0.75, Y * height,
                np.outer((0.6, 1, 1, 0.6), shade), (kind / TREE_KINDS, 0.01, (kind + 1) / TREE_KINDS, 0.99), lit=False)


def add_sky(model):
    """A dome that wears the sky picture twice round."""
    sectors, elevations, rows = 16, np.radians([-3, 8, 20, 45, 90]), [0.995, 0.8, 0.55, 0.1, 0.005]
    for sector, band in np.ndindex(sectors, len(rows) - 1):
        spots = ((sector, band), (sector, band + 1), (sector + 1, band + 1), (sector + 1, band))
        corners = [(heading(360 * a / sectors) * np.cos(elevations[b]) + Y * np.sin(elevations[b])) * SKY_RADIUS
                   for a, b in spots]
        model.quad("Sky", corners, uvs=[(2 * a / sectors, rows[b]) for a, b in spots], lit=False)


def add_surroundings(model, half_width, half_length):
    """Dark ground from the edge of the turf to the horizon."""
    inner = [vec(x * half_width, GROUND, z * half_length) for x, z in ((-1, 1), (1, 1), (1, -1), (-1, -1))]
    outer = [np.sign(corner) * (SKY_RADIUS, 0, SKY_RADIUS) for corner in inner]
    near, far = (0.075, 0.17, 0.085), (0.02, 0.035, 0.06)
    for side in range(4):
        after = (side + 1) % 4
        model.quad("Structure", [inner[side], outer[side], outer[after], inner[after]], [near, far, far, near],
                   lit=False)
