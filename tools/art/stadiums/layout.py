"""Where things stand in every stadium, how the floodlights fall on them, and the materials they share."""

from dataclasses import dataclass

import numpy as np

from mesh_kit import Y, heading, right_of, unit, vec

GROUND = 0.17
GOAL_LINE = 50.0
END_LINE = 60.0
SIDELINE = 160 / 6
TEXTURES = "Stadiums/Textures/"

CONCRETE = (0.60, 0.62, 0.67)
STEEL = (0.36, 0.40, 0.48)
DARK = (0.07, 0.08, 0.12)
ALUMINIUM = (0.80, 0.83, 0.88)

# What the fans wear, and how many of them.
CLOTHES = {"Audience": 0.56, "AudienceSecondary": 0.14, "AudienceLight": 0.16, "AudienceDark": 0.14}

_LEAGUE_BLUE, _LEAGUE_GOLD = (0.11, 0.25, 0.56), (0.99, 0.83, 0.52)


def cheaply_sampled(texture, **extras):
    """For pictures that fill much of the screen and are too busy or too soft to show a step between mip levels."""
    return {"texture": TEXTURES + texture, "extras": {"nearest_mip": True, **extras}}


MATERIALS = {
    "Structure": {},
    "TeamPrimary": {"color": _LEAGUE_BLUE},
    "TeamSecondary": {"color": _LEAGUE_GOLD},
    "Banner": {"texture": TEXTURES + "Banner"},
    "Signs": {"texture": TEXTURES + "Signs"},
    "BigScreen": {"texture": TEXTURES + "ScreenIdle"},
    **{name: {**cheaply_sampled(name, tint_mask=True), "color": _LEAGUE_BLUE} for name in ("Seats", "FarCrowd")},
    **{name: cheaply_sampled(name) for name in ("Suites", "Brick", "Towers", "Lamps", "Sky")},
    "Trees": {**cheaply_sampled("Trees"), "alpha": "MASK", "double_sided": True},
    "Fence": {"texture": TEXTURES + "Fence", "alpha": "BLEND", "double_sided": True},
    "Glow": {"texture": TEXTURES + "Glow", "alpha": "BLEND", "extras": {"additive": True}},
    **{name: {**cheaply_sampled("Spectators"), "color": color, "alpha": "MASK"}
       for name, color in zip(CLOTHES, (_LEAGUE_BLUE, _LEAGUE_GOLD, (0.9, 0.9, 0.92), (0.2, 0.22, 0.3)))},
}

_NIGHT = vec(0.20, 0.23, 0.34)
_FLOODLIGHT = vec(0.90, 0.86, 0.72)
_LIGHT_HEIGHT = 34.0


def floodlight(reach):
    """The light of a night game, which has fallen to half `reach` yards outside the lines."""

    def light(point, normal):
        outside = np.hypot(max(abs(point[0]) - SIDELINE, 0), max(abs(point[2]) - END_LINE, 0))
        source = vec(0, _LIGHT_HEIGHT, np.clip(point[2], -25, 25))
        all_round = 0.08 + 0.42 / (1 + (outside / 8) ** 2)
        facing = np.clip(0.45 + 0.62 * normal @ unit(source - point) + 0.15 * normal[1], all_round, 1)
        return _NIGHT + _FLOODLIGHT * facing / (1 + (outside / reach) ** 2)

    return light


@dataclass
class Section:
    """A straight stretch of a ring round the field. Its ends are named as seen from the field."""

    left: np.ndarray
    right: np.ndarray
    left_out: np.ndarray
    right_out: np.ndarray

    def at(self, across, depth, height):
        """The point `depth` behind the ring, `across` of the way from the left end to the right."""
        left, right = self.left + self.left_out * depth, self.right + self.right_out * depth
        return left + (right - left) * across + Y * height

    def width(self, depth):
        return np.linalg.norm(self.at(1, depth, 0) - self.at(0, depth, 0))

    def strip(self, near, far, span=(0, 1)):
        """The corners of the surface from one (depth, height) to another."""
        return [self.at(span[0], *near), self.at(span[0], *far), self.at(span[1], *far), self.at(span[1], *near)]

    @property
    def out(self):
        return unit(self.left_out + self.right_out)

    @property
    def along(self):
        return right_of(self.out)

    @property
    def behind_goal(self):
        return abs(self.out[2]) > 0.99


def ring(half_width, half_length, radius, side_sections, end_sections, corner_sections):
    """A rounded rectangle as sections, clockwise from above."""
    posts = []
    for quarter, (sign_x, sign_z) in enumerate(((1, 1), (1, -1), (-1, -1), (-1, 1))):
        center = vec(sign_x * (half_width - radius), 0, sign_z * (half_length - radius))
        for out in map(heading, 90 * (quarter + np.linspace(0, 1, corner_sections + 1))):
            posts.append((center + out * radius, out))
        count, length = (end_sections, half_width - radius) if quarter % 2 else (side_sections, half_length - radius)
        start, out = posts[-1]
        posts += [(start + right_of(out) * 2 * length * step / count, out) for step in range(1, count)]
    return [Section(a[0], b[0], a[1], b[1]) for a, b in zip(posts, posts[1:] + posts[:1])]
