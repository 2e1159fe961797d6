"""The college bowl and the professional arena.

Before a play the helmet view floats 20 yards up and as far back as z = -107, so behind the goals nothing rises
above its line of sight until the big screens.
"""

from dataclasses import replace

import numpy as np

import fittings
import stands
from layout import ALUMINIUM, CONCRETE, DARK, MATERIALS, STEEL, floodlight, ring
from mesh_kit import X, Y, Z, Model, heading, rect_uvs, right_of, vec
from stands import Tier

WALL_HEIGHT = 2.1
SCREEN_DISTANCE = 110.0


def _lower_bowl(name, tier, reach, rng):
    model = Model(name, MATERIALS, floodlight(reach))
    sections = ring(37, 68, 16, 8, 3, 4)
    # The end stands are seen from behind as well, where a painted crowd would lie upside down.
    end_tier = replace(tier, live_rows=tier.rows)
    fittings.add_field_furniture(model)
    for index, section in enumerate(sections):
        stands.add_field_wall(model, section, index, WALL_HEIGHT)
        stands.add_tier(model, section, end_tier if section.behind_goal else tier, rng, roof_shadow=0.2)
        if index % 2 and not section.behind_goal:
            stands.add_exit(model, section, tier, 14)
    stands.fill_front_rows(model, [section for section in sections if not section.behind_goal], tier, rng)
    stands.fill_front_rows(model, [section for section in sections if section.behind_goal], end_tier, rng)
    fittings.add_sky(model)
    fittings.add_surroundings(model, 38, 70)
    return model, sections


def _colonnade(model, section, depth, low):
    """A lit brick arcade round the rim."""
    bays = max(1, round(section.width(depth) / 3.4)) / 4
    model.quad("Brick", section.strip((depth, low), (depth, low + 3.4)), (0.85, 0.8, 0.8),
               rect_uvs((0, 0, bays, 0.52)), lit=False)


def _bell_tower(model, foot):
    for out in (X, -X, Z, -Z):
        model.panel("Brick", foot + out * 4 + Y * 20, right_of(-out) * 8, Y * 40, (0.5, 0.46, 0.52), (0, 0, 0.5, 4),
                    lit=False)
        face = foot + out * 4.1 + Y * 43.5
        model.panel("Lamps", face, right_of(-out) * 5, Y * 5, (1, 0.86, 0.6), lit=False)
        for hand in (Y * 1.7, right_of(-out) * 1.2):
            model.tube("Structure", face + out * 0.1, face + out * 0.1 + hand, 0.16, DARK, 3, lit=False)
    model.box("Structure", foot + Y * 40, (8, 7, 8), (0.9, 0.85, 0.85))
    model.lathe("Structure", foot + Y * 47, [(6.2, 0), (2.4, 4), (0, 13)], (0.4, 0.8, 0.75))


def _press_box(model, section, depth, low, rng):
    stands.add_suites(model, section, depth - 2, low, low + 3, rng)
    stands.add_suites(model, section, depth - 2, low + 3, low + 6, rng)
    model.box("TeamPrimary", section.at(0.5, depth + 0.5, low + 6), (section.width(depth), 1.2, 7), (1.4,) * 3,
              section.out, underside=True)


def build_college(rng):
    lower, upper = Tier(0.6, WALL_HEIGHT, 22, 0.5, live_rows=8), Tier(22.6, 15, 14, 0.62)
    model, sections = _lower_bowl("Bowl", lower, 70, rng)

    def has_upper(section):
        return abs(section.out[0]) > 0.7

    for index, section in enumerate(sections):
        stands.add_ribbon(model, section, index, *lower.back, upper.height)
        rim = upper.back if has_upper(section) else (upper.depth, upper.height)
        if has_upper(section):
            stands.add_tier(model, section, upper, rng)
            _colonnade(model, section, *rim)
            if section.out[0] > 0.99 and abs(section.at(0.5, 0, 0)[2]) < 26:
                _press_box(model, section, *rim, rng)
        if abs(section.left[0]) > 20:
            fittings.add_flag(model, section.at(0, rim[0] + 0.2, rim[1]), 8.5 if has_upper(section) else 5, index)
    for section, across in stands.open_ends(sections, has_upper):
        stands.add_end_cap(model, section, across, [(upper.depth, upper.height + 1), (upper.back[0], upper.back[1] + 1)])
    for sign in (-1, 1):
        fittings.add_big_screen(model, vec(0, 0, sign * SCREEN_DISTANCE), 18.5, 13)
        for z in (-44, 0, 44):
            fittings.add_light_tower(model, vec(sign * 78, 0, z), 41, 9, 4)
        for x in (-46, 46):
            fittings.add_light_tower(model, vec(x, 0, sign * 93), 31, 7, 3)
        _bell_tower(model, vec(sign * -52, 0, sign * 165))
        for x in np.linspace(-85, 85, 16):
            fittings.add_tree(model, vec(x, 0, sign * rng.uniform(120, 135)), rng.uniform(24, 32), rng)
    return model


def _canopy(model, section, depth, height):
    """The roof over the top tier, with a run of lamps along its lip."""
    lip, root = (depth - 17, height + 8), (depth, height + 4)
    stands.add_wall(model, section, depth, height, root[1], color=np.multiply(STEEL, 0.6))
    model.quad("Structure", section.strip(root, lip), np.outer((0.10, 0.30, 0.30, 0.10), (0.8, 0.9, 1.2)), lit=False)
    model.quad("Structure", section.strip((lip[0], lip[1] + 1.2), root), STEEL)
    stands.add_wall(model, section, lip[0], lip[1], lip[1] + 1.2, "TeamPrimary", (1, 1, 1), lit=False)
    for start in ((depth, height), (depth, root[1] - 0.3)):
        model.tube("Structure", section.at(0, *start), section.at(0, lip[0], lip[1] - 0.3), 0.25, ALUMINIUM, 3)
    fittings.add_lamp_bank(model, section.at(0.5, lip[0] - 0.5, lip[1] - 1.2), 7, 2, 21)


def _skyline(model, rng):
    for bearing in np.concatenate([np.linspace(-34, 34, 17), np.linspace(146, 214, 17)]):
        out = heading(bearing + rng.uniform(-1.5, 1.5))
        foot, width, height = out * rng.uniform(230, 320), rng.uniform(13, 22), rng.uniform(42, 88)
        first = rng.integers(32, size=2) / 32
        rect = (*first, first[0] + round(width / 1.9) / 32, first[1] + round(height / 2.3) / 32)
        model.panel("Towers", foot + Y * height / 2, right_of(out) * width, Y * height, (rng.uniform(0.65, 1),) * 3,
                    rect, lit=False)
        model.panel("Structure", foot + Y * (height + 1.5), right_of(out) * width * 0.6, Y * 3, (0.05, 0.06, 0.13),
                    lit=False)


def build_arena(rng):
    lower, middle, top = Tier(0.6, WALL_HEIGHT, 21, 0.46, live_rows=8), Tier(20, 16.4, 10, 0.6), Tier(29, 27, 15, 0.72)
    model, sections = _lower_bowl("Arena", lower, 85, rng)

    def has_decks(section):
        return abs(section.out[2]) < 0.9

    for index, section in enumerate(sections):
        depth, height = lower.back
        if not has_decks(section):
            stands.add_ribbon(model, section, index, depth, height, height + 2)
            continue
        stands.add_suites(model, section, depth, height, middle.height - 1.7, rng)
        for deck, below in ((middle, lower), (top, middle)):
            stands.add_ribbon(model, section, index, deck.depth, deck.height - 1.7, deck.height)
            model.quad("Structure", section.strip((below.back[0], deck.height - 1.7), (deck.depth, deck.height - 1.7)),
                       CONCRETE)
            stands.add_tier(model, section, deck, rng, roof_shadow=0.4)
        stands.add_suites(model, section, *middle.back, top.height - 1.7, rng)
        _canopy(model, section, *top.back)
    for section, across in stands.open_ends(sections, has_decks):
        outline = [(lower.back[0], middle.row(2.6)[1]), middle.row(10), (middle.back[0], top.height + 1.5),
                   (top.back[0], top.back[1] + 4)]
        stands.add_end_cap(model, section, across, outline)
    for sign in (-1, 1):
        fittings.add_big_screen(model, vec(0, 0, sign * SCREEN_DISTANCE), 17.5, 16)
    _skyline(model, rng)
    return model
