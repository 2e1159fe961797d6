"""The pieces that the college bowl and the arena are built from, one ring section at a time."""

from dataclasses import dataclass

import numpy as np

import fittings
from layout import CLOTHES, CONCRETE, DARK, GROUND
from mesh_kit import Y, rect_uvs
from spectators import FAR_TILE_FANS

SEAT_WIDTH = 0.76
AISLE_WIDTH = 1.1
ATTENDANCE = 0.93
_ROWS_PER_BAND = 6
_ROWS_LEFT_CLEAR = 3  # so that no heads hide the ribbon board


@dataclass
class Tier:
    """Rows one yard deep, from `depth` behind the ring and `height` above the ground."""

    depth: float
    height: float
    rows: int
    rise: float
    live_rows: int = 0

    def row(self, index):
        return self.depth + index, self.height + index * self.rise

    @property
    def back(self):
        return self.row(self.rows)


def _seated_span(section, depth):
    return AISLE_WIDTH / section.width(depth), 1.0


def _terrace(model, section, tier, rows, material, tile, shift, shade):
    """The slope between two rows, with an aisle up its left edge."""
    near, far = tier.row(rows[0]), tier.row(rows[1])
    aisle_near, aisle_far = (section.at(_seated_span(section, edge[0])[0], *edge) for edge in (near, far))
    corners = [aisle_near, aisle_far, section.at(1, *far), section.at(1, *near)]
    levels = (rows[0], rows[1], rows[1], rows[0])
    uvs = [(corner @ section.along / SEAT_WIDTH / tile[0] + shift, -row / tile[1])
           for corner, row in zip(corners, levels)]
    model.quad(material, corners, [[shade(row)] * 3 for row in levels], uvs)
    model.quad("Seats", [section.at(0, *near), section.at(0, *far), aisle_far, aisle_near], (1.7,) * 3,
               [(0.02, -row) for row in levels])


def add_tier(model, section, tier, rng, roof_shadow=0.0):
    """Empty seats under the live front rows, and the painted crowd behind them."""

    def shade(row):
        return 1 - roof_shadow * (row / tier.rows) ** 3

    if tier.live_rows:
        _terrace(model, section, tier, (0, tier.live_rows), "Seats", (1, 1), 0, lambda row: 0.7)
    shift = rng.random()
    for first in range(tier.live_rows, tier.rows, _ROWS_PER_BAND):
        rows = (first, min(first + _ROWS_PER_BAND, tier.rows))
        _terrace(model, section, tier, rows, "FarCrowd", FAR_TILE_FANS, shift, shade)


def add_fan(model, knees, facing, rng):
    model.spectator(rng.choice(list(CLOTHES), p=list(CLOTHES.values())), knees, facing, rng.uniform(0.72, 1.08))


def fill_front_rows(model, sections, tier, rng):
    for row in range(min(tier.live_rows, tier.rows - _ROWS_LEFT_CLEAR)):
        depth, height = tier.row(row + 0.5)
        for section in sections:
            start, end = _seated_span(section, depth)
            seats = int(section.width(depth) * (end - start) / SEAT_WIDTH)
            for seat in np.flatnonzero(rng.random(seats) < ATTENDANCE):
                across = start + (end - start) * (seat + rng.uniform(0.25, 0.75)) / seats
                add_fan(model, section.at(across, depth, height - rng.uniform(0, 0.3)), -section.out, rng)


def add_wall(model, section, depth, low, high, material="Structure", color=CONCRETE, lit=True):
    model.quad(material, section.strip((depth, low), (depth, high)), color, lit=lit)


def add_field_wall(model, section, index, height):
    """The padded wall round the field, with a board on every section wide enough for one."""
    add_wall(model, section, 0, GROUND, height, "TeamPrimary", np.outer((0.55, 1.05, 1.05, 0.55), (1, 1, 1)))
    model.quad("TeamSecondary", section.strip((-0.05, height - 0.1), (0.1, height + 0.08)), (1.1,) * 3)
    model.quad("Structure", section.strip((0.1, height), (0.7, height)), CONCRETE)
    if section.width(0) > 10:
        board = section.strip((-0.06, 0.5), (-0.06, height - 0.22), (0.07, 0.93))
        fittings.add_board(model, board, index, 0.9)


def add_ribbon(model, section, index, depth, low, high):
    boards = max(1, round(section.width(depth) / (8 * (high - low))))
    for board in range(boards):
        corners = section.strip((depth, low), (depth, high), (board / boards, (board + 1) / boards))
        fittings.add_board(model, corners, index * boards + board)


def add_suites(model, section, depth, low, high, rng):
    first, boxes = rng.integers(8) / 8, max(1, round(section.width(depth) / 4.4)) / 8
    model.quad("Suites", section.strip((depth, low), (depth, high)), uvs=rect_uvs((first, 0.02, first + boxes, 0.98)),
               lit=False)


def add_exit(model, section, tier, row):
    """The mouth of a tunnel from the concourse."""
    mouth = section.at(0.55, *tier.row(row))
    model.box("Structure", mouth + section.out * 1.6, (3.0, 1.9, 3.2), CONCRETE, section.out)
    model.panel("Structure", mouth + Y * 0.8 - section.out * 0.05, section.along * 2.3, Y * 1.6,
                [(0.32, 0.24, 0.14), DARK, DARK, (0.32, 0.24, 0.14)], lit=False)


def add_end_cap(model, section, across, profile):
    """Closes the open side of a stand whose outline is the (depth, height) points of `profile`."""
    for near, far in zip(profile, profile[1:]):
        corners = [section.at(across, near[0], 0), section.at(across, *near), section.at(across, *far),
                   section.at(across, far[0], 0)]
        for winding in (corners, corners[::-1]):
            model.quad("Structure", winding, np.multiply(CONCRETE, 0.6))


def open_ends(sections, has_stand):
    """The (section, side) pairs at which a stand that only some sections have breaks off."""
    for index, section in enumerate(sections):
        for across, neighbour in ((0, sections[index - 1]), (1, sections[(index + 1) % len(sections)])):
            if has_stand(section) and not has_stand(neighbour):
                yield section, across
