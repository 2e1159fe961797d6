"""The textures of sky, lamps, buildings, trees and signs that all stadiums share."""

import numpy as np
from PIL import Image, ImageDraw

import painting
from layout import TEXTURES
from painting import GOLD, LIGHT_GOLD, NAVY, PAPER

SIGNS = [("TEVRA", NAVY, LIGHT_GOLD), ("READ THE DEFENSE", PAPER, NAVY), ("GAME NIGHT", (150, 24, 36), PAPER),
         ("MAKE SOME NOISE", (16, 60, 140), PAPER)]
TREE_KINDS = 4


def _sky(rng):
    """From the zenith down to the horizon: night, thin cloud, and the last of the dusk."""
    shape = (512, 2048)
    height = np.linspace(1, 0, shape[0])[:, None]
    stops = [0, 0.07, 0.18, 0.36, 0.65, 1]
    colors = np.array([(0.62, 0.36, 0.30), (0.36, 0.25, 0.38), (0.14, 0.16, 0.36), (0.06, 0.09, 0.24),
                       (0.03, 0.05, 0.15), (0.02, 0.03, 0.09)])
    sky = np.dstack([np.interp(height, stops, channel) * np.ones(shape) for channel in colors.T])
    billows = sum(weight * painting.noise(rng, shape, blur) for weight, blur in
                  ((1, (13, 90)), (0.5, (5, 30)), (0.22, (2, 9))))
    cloud = (np.clip(billows - 0.35, 0, 1.4) * np.exp(-(((height - 0.22) / 0.22) ** 2)))[..., None]
    sky += cloud * (0.045 + sky[..., :1] * (0.30, 0.16, 0.06))
    stars = (rng.random(shape) > 0.9993) * rng.random(shape) ** 2 * np.clip(height * 3 - 0.5, 0, 0.6)
    return painting.from_floats(sky + stars[..., None] * np.clip(1 - 3 * cloud, 0, 1))


def _glow():
    y, x = np.mgrid[-1:1:128j, -1:1:128j]
    radius = np.hypot(x, y)
    halo = 0.75 * np.exp(-((radius / 0.22) ** 2)) + 0.42 * np.exp(-radius * 3)
    streak = 0.3 * np.exp(-((y / 0.03) ** 2))
    strength = (halo + streak) * np.clip(1 - radius, 0, 0.5) * 2
    return painting.from_floats(np.dstack([strength * 0.92, strength * 0.96, strength, np.ones_like(strength)]))


def _lamp():
    radius = np.hypot(*np.mgrid[-1:1:32j, -1:1:32j])[..., None]
    lens = np.clip((0.86 - radius) * 6, 0, 1)
    return painting.from_floats((0.22, 0.25, 0.33) * (1 - lens) + lens * (1, 0.99, 0.94))


def _seats():
    """One seat on its step. The half-clear part takes the team's colour."""
    tile = Image.new("RGBA", (32, 32), (92, 96, 108, 255))
    pen = ImageDraw.Draw(tile)
    pen.rectangle((0, 24, 31, 31), (48, 50, 60, 255))
    pen.rounded_rectangle((3, 3, 28, 22), 4, (200, 200, 200, 128))
    pen.rectangle((3, 16, 28, 22), (130, 130, 130, 128))
    return tile


def _suites(rng):
    """Eight lit boxes with people at the glass."""
    strip = Image.new("RGB", (1024, 96), (22, 26, 38))
    pen = ImageDraw.Draw(strip)
    for left in range(0, 1024, 128):
        glow = painting.mix((70, 62, 66), (255, 216, 150), rng.uniform(0.45, 1))
        for y in range(14, 80):
            pen.line((left + 5, y, left + 122, y), painting.mix(glow, (58, 46, 50), (y - 14) / 90))
        for x in rng.integers(left + 14, left + 114, 4):
            top = rng.integers(42, 50)
            pen.ellipse((x - 4, top, x + 4, top + 9), (40, 32, 38))
            pen.rounded_rectangle((x - 7, top + 9, x + 7, 80), 4, (32, 30, 44))
        for x in (left + 44, left + 84):
            pen.line((x, 14, x, 80), (22, 26, 38), 2)
    pen.rectangle((0, 80, 1024, 96), (52, 58, 74))
    return strip


def _brick(rng):
    """Four bays of a two-storey brick building."""
    wall = Image.new("RGB", (512, 256), (96, 52, 44))
    pen = ImageDraw.Draw(wall)
    for row, column in np.ndindex(64, 43):
        left = column * 12 - row % 2 * 6
        pen.rectangle((left, row * 4, left + 10, row * 4 + 2), painting.mix((104, 52, 42), (138, 76, 58), rng.random()))
    for top in (0, 124):
        pen.rectangle((0, top, 512, top + 9), (150, 144, 140))
    for storey, bay in np.ndindex(2, 4):
        left, top = bay * 128 + 30, storey * 120 + 36
        pen.rectangle((left - 4, top - 4, left + 72, top + 66), (160, 154, 148))
        glass = (255, 220, 146) if rng.random() < 0.62 else (30, 40, 68)
        for across, down in np.ndindex(3, 2):
            pen.rectangle((left + across * 24, top + down * 31, left + across * 24 + 20, top + down * 31 + 27), glass)
    return wall


def _towers(rng):
    windows = np.tile((0.055, 0.07, 0.14), (32, 8, 32, 8, 1))
    lit = (rng.random((32, 32)) < rng.uniform(0.1, 0.7, (32, 1))) * rng.uniform(0.3, 0.9, (32, 32))
    warmth = np.where(rng.random((32, 32, 1)) < 0.75, (1, 0.82, 0.5), (0.6, 0.8, 1))
    windows[:, 2:6, :, 1:7] += (lit[..., None] * warmth)[:, None, :, None]
    return painting.from_floats(windows.reshape(256, 256, 3))


def _leaves(pen, rng, center, spread, count):
    for angle, reach in zip(rng.uniform(0, 2 * np.pi, count), np.sqrt(rng.random(count))):
        offset = reach * np.array([np.cos(angle), np.sin(angle)])
        spot, radius = center + offset * spread, rng.uniform(3, 7)
        shade = np.clip(0.45 - 0.42 * offset[1] - 0.12 * offset[0] + rng.normal(0, 0.1), 0, 1)
        pen.ellipse((*(spot - radius), *(spot + radius)), painting.mix((20, 48, 38), (96, 146, 70), shade))


def _trees(rng):
    sheet = Image.new("RGBA", (256 * TREE_KINDS, 384))
    pen = ImageDraw.Draw(sheet)
    for kind in range(TREE_KINDS):
        middle = 256 * kind + 128
        pen.polygon([(middle - 11, 384), (middle - 4, 120), (middle + 4, 120), (middle + 11, 384)], (58, 44, 36))
        if kind == TREE_KINDS - 1:
            for y in range(330, 20, -22):
                _leaves(pen, rng, np.array([middle, y]), np.array([(y - 14) * 0.3, 18]), y)
            continue
        for y in np.sort(rng.uniform(60, 290, 34)):
            room = 76 * np.sqrt(max(0.05, 1 - ((y - 195) / 140) ** 2))
            _leaves(pen, rng, np.array([middle + rng.uniform(-room, room), y]), np.array([40, 34]), 170)
    return sheet


def _fence():
    y, x = np.mgrid[0:32, 0:32]
    wire = (np.minimum((x + y) % 32, (x - y) % 32) < 3) * 0.8
    return painting.white_with_alpha(painting.from_floats(wire))


def _signs():
    sheet = Image.new("RGBA", (512, 64 * len(SIGNS)))
    for row, (text, ground, ink) in enumerate(SIGNS):
        pen = ImageDraw.Draw(sheet)
        pen.rectangle((0, row * 64, 512, row * 64 + 63), ground)
        for x in (34, 478):
            painting.star(pen, (x, row * 64 + 33), 15, ink)
        painting.letter(sheet, text, (256, row * 64 + 32), (370, 40), ink, stretch=1.7, slant=0.18)
    return sheet


def _idle_screen():
    y, x = np.mgrid[-1:1:288j, -1:1:512j]
    screen = painting.from_floats(np.exp(-(x * x + y * y))[..., None] * (0.08, 0.16, 0.38) + 0.03).convert("RGBA")
    painting.letter(screen, "TEVRA", (256, 128), (380, 120), LIGHT_GOLD, stretch=1.2, slant=0.18)
    ImageDraw.Draw(screen).rectangle((96, 204, 416, 207), GOLD)
    painting.letter(screen, "READ THE DEFENSE", (256, 234), (300, 26), PAPER, stretch=1.5)
    return screen


def paint_textures(rng):
    exact = {"Glow": _glow(), "Lamps": _lamp(), "Seats": _seats(), "Towers": _towers(rng), "Fence": _fence()}
    lossy = {"Sky": _sky(rng), "Suites": _suites(rng), "Brick": _brick(rng), "Trees": _trees(rng), "Signs": _signs(),
             "ScreenIdle": _idle_screen()}
    for name, picture in exact.items():
        painting.save(picture, TEXTURES + name)
    for name, picture in lossy.items():
        painting.save(picture, TEXTURES + name, quality=96 if name == "Sky" else 88)
