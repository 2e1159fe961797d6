"""The full-screen pictures behind the menus."""

from functools import cache

import numpy as np
from PIL import Image, ImageFilter

import drawing
import night_stadium
from night_stadium import Camera

SIZE = (1920, 1080)
SCRIMMAGE = 20
# Yards across and past the line of scrimmage, and the shirt number: a spread set against two deep safeties.
OFFENCE = [(-14, -1, 81), (-8, -2, 11), (9, -2, 17), (14, -1, 88), (-2, -5.5, 22), (0, -5, 7)]
OFFENCE += [(x * 1.4, -1, 70 + 2 * x) for x in range(-2, 3)]
DEFENCE = [(-14, 4, 24), (14, 4, 21), (-8, 14, 31), (8, 14, 27), (-6.5, 5, 54), (0.6, 5.5, 52), (7, 5, 58)]
DEFENCE += [(x * 1.1, 1, 94 + x) for x in (-3, -1, 1, 3)]
LIGHT_KIT = {"jersey": "#f2f4f7", "trim": "#1b2f63", "trousers": "#d9a95c", "helmet": "#d9a95c", "face": "none"}
DARK_KIT = {"jersey": "#a3161f", "trim": "#ffffff", "trousers": "#23202b", "helmet": "#a3161f", "face": "inline"}

PRESS_BOX = Camera(SIZE, (0, 13, SCRIMMAGE - 23), (0, 0, SCRIMMAGE + 9), 68)
BEHIND_CENTRE = Camera(SIZE, (0.6, 2.9, SCRIMMAGE - 6.4), (0.4, 2.2, SCRIMMAGE + 10), 84)


def graded(picture, brightness=1.0, blur=0, vignette=0.55):
    """Dims, softens and darkens toward the corners, so that panels and text stand out."""
    x, y = np.meshgrid(np.linspace(-1, 1, picture.width), np.linspace(-1, 1, picture.height))
    light = (brightness * (1 - vignette * (x * x + y * y) / 2))[..., None]
    pixels = np.asarray(picture.convert("RGB").filter(ImageFilter.GaussianBlur(blur))) * light + (1 - light) * (
        4,
        7,
        18,
    )
    dither = np.random.default_rng(4).normal(0, 0.8, light.shape)
    return Image.fromarray((pixels + dither).clip(0, 255).astype(np.uint8))


def _with_teams(camera, offence):
    lineup = [(*spot, LIGHT_KIT) for spot in offence] + [(*spot, DARK_KIT) for spot in DEFENCE]
    figures = []
    for across, depth, number, kit in sorted(lineup, key=lambda player: -player[1]):
        x, y, yard = camera.project((across, 0, SCRIMMAGE + depth))
        width = 1.5 * yard
        figures.append(
            drawing.placed(drawing.draw("player", int(2 * width), number=number, **kit), x, y - 0.68 * width, width)
        )
    return drawing.over(night_stadium.paint(camera), *figures)


@cache
def stadium():
    return graded(night_stadium.paint(Camera(SIZE, (0, 3.2, -22), (0, 13, 60), 88)))


@cache
def field():
    return graded(night_stadium.paint(Camera(SIZE, (-22, 5, -34), (8, 10, 30), 84)), brightness=0.62, blur=2.5)


@cache
def press_box_view():
    return graded(_with_teams(PRESS_BOX, OFFENCE), vignette=0.4)


@cache
def at_the_line():
    return _with_teams(BEHIND_CENTRE, [spot for spot in OFFENCE if spot[1] > -3])


def helmet_view():
    return Image.alpha_composite(at_the_line(), drawing.draw("helmet_overlay", SIZE[0]))


@cache
def versus():
    slashes = (
        '<path d="M0 0H1040L860 1080H0Z" fill="#12308a" opacity=".34"/>'
        '<path d="M1920 0H1060L880 1080H1920Z" fill="#8a1220" opacity=".34"/>'
        '<path d="M1044 0H1056L876 1080H864Z" fill="url(#gold)" opacity=".8"/>'
    )
    return graded(drawing.over(graded(stadium(), 0.7, blur=5, vignette=0), slashes, drawing.glow(960, 540, 420)))


def tunnel():
    """The walk out to the field: ribs of the tunnel, each nearer one larger and darker."""
    ribs = []
    for step in range(9):
        half, top, floor = 430 * 1.13**step, 600 - 440 * 1.13**step, 600 + 250 * 1.13**step
        left, right, corner = 960 - half, 960 + half, half * 0.35
        arch = f"M{left} {floor}V{top + corner}Q{left} {top} {left + corner} {top}H{right - corner}Q{right} {top} {right} {top + corner}V{floor}"
        wall = ",".join(str(round(channel * 0.78**step + 3)) for channel in (36, 50, 88))
        ribs.append(f'<path d="M0 0H1920V1080H0Z{arch}Z" fill-rule="evenodd" fill="rgb({wall})"/>')
        if step % 2 == 0:
            for width, opacity in ((34, 0.06), (16, 0.14), (4, 0.9)):
                ribs.append(
                    f'<path d="{arch}" fill="none" stroke="#fcd485" stroke-width="{width}" opacity="{opacity * 0.85**step}"/>'
                )
    floor = (
        '<linearGradient id="floor" x2="0" y2="1"><stop stop-color="#47586e"/><stop offset="1" stop-color="#0c1224"/></linearGradient>'
        '<path d="M530 850H1390L1786 1080H134Z" fill="url(#floor)"/>'
        '<path d="M570 850 210 1080M1350 850 1710 1080" stroke="#fcd485" stroke-width="5" opacity=".7"/>'
    )
    spill = '<ellipse cx="960" cy="860" rx="900" ry="260" fill="url(#glow)" opacity=".4"/>'
    return graded(drawing.over(stadium(), *ribs, floor, spill), blur=1.2)


def play_diagram(routes, colour=drawing.LIGHT_GOLD):
    """A play in chalk, 200 units wide with the ball at the origin. Routes are paths that start at their receivers."""
    line = "".join(f'<circle cx="{x}" cy="4" r="4.4"/>' for x in range(-24, 25, 12)) + '<circle cy="28" r="4.4"/>'
    arrow = (
        '<marker id="tip" viewBox="-6 -6 12 12" markerWidth="6" markerHeight="6" orient="auto">'
        f'<path d="M-4-4 1 0-4 4" fill="none" stroke="{colour}" stroke-width="2"/></marker>'
    )
    for x, route in routes:
        line += f'<circle cx="{x}" cy="6" r="4.4"/><path d="M{x} 0{route}" stroke="{colour}" marker-end="url(#tip)"/>'
    return f'{arrow}<g fill="none" stroke="#fff" stroke-width="1.8">{line}</g>'


PLAYS = {
    "SMASH": ((-84, "v-34l9 9"), (-52, "v-58l-30-34"), (52, "v-58l30-34"), (84, "v-34l-9 9")),
    "VERTICALS": ((-84, "v-100"), (-50, "q10-40 10-100"), (50, "q-10-40-10-100"), (84, "v-100")),
    "MESH": ((-84, "v-62l34-36"), (-50, "q4-22 90-24"), (50, "q-4-34-90-36"), (84, "v-72h-46")),
}


@cache
def chalkboard():
    smudges = Image.fromarray(np.random.default_rng(5).random((9, 16), np.float32)).resize(SIZE, Image.BICUBIC)
    slate = Image.fromarray(((0.9 + 0.22 * np.asarray(smudges))[..., None] * (17, 28, 54)).astype(np.uint8))
    marks = [f'<path d="M0 {y}H1920" stroke="#fff" stroke-width="2" opacity=".06"/>' for y in range(60, 1080, 160)]
    crosses = "".join(
        f"M{x - 4} {y - 4}l8 8m0-8-8 8" for x, y in ((-70, -48), (70, -48), (-24, -82), (24, -82), (0, -46))
    )
    for routes, (x, y, turn) in zip(PLAYS.values(), ((380, 480, -8), (1560, 520, 7), (960, 920, -2))):
        marks.append(
            f'<g transform="translate({x} {y}) rotate({turn}) scale(3.6)" opacity=".26">{play_diagram(routes)}'
            f'<path d="{crosses}" stroke="#fff" stroke-width="1.8"/></g>'
        )
    return graded(drawing.over(slate, *marks))


ALL = {
    "Stadium": stadium,
    "Field": field,
    "Tunnel": tunnel,
    "Chalkboard": chalkboard,
    "Versus": versus,
    "PressBoxView": press_box_view,
    "HelmetView": helmet_view,
}
