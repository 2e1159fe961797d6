"""The pictures in the coach's film room."""

import numpy as np
from PIL import Image, ImageDraw

import painting
from painting import GOLD, LIGHT_GOLD, NAVY, PAPER

FOLDER = "CoachRoom/Textures/"
JERSEYS = [("12", (18, 53, 122), PAPER), ("7", PAPER, (138, 18, 32)), ("16", (20, 83, 45), LIGHT_GOLD),
           ("9", (70, 32, 138), LIGHT_GOLD)]

_INK, _RED, _BLUE = (36, 40, 52), (204, 44, 52), (34, 92, 196)


def _arrow(pen, points, color):
    pen.line(points, color, 8, joint="curve")
    tip, back = np.array(points[-1]), np.subtract(points[-2], points[-1])
    back = back / np.linalg.norm(back) * 30
    for side in (-0.55, 0.55):
        pen.line([tuple(tip), tuple(tip + back + side * np.array([back[1], -back[0]]))], color, 8)


def _whiteboard(title, deep_zones):
    board = Image.new("RGBA", (1200, 1000), (240, 243, 246))
    pen = ImageDraw.Draw(board)
    painting.letter(board, title, (600, 96), (900, 100), _INK, stretch=1.2, slant=0.12)
    pen.line((330, 172, 870, 164), _RED, 9)
    width = 1080 / deep_zones
    safeties = [(60 + width * (zone + 0.5), 320) for zone in range(deep_zones)]
    for x, y in safeties:
        pen.ellipse((x - width / 2 + 10, y - 95, x + width / 2 - 10, y + 95), (214, 228, 248), _BLUE, 6)
    under = [(x, 545) for x in np.linspace(190, 1010, 7 - deep_zones)]
    for x, y in safeties + under + [(x, 672) for x in (470, 556, 644, 730)]:
        pen.line((x - 20, y - 20, x + 20, y + 20), _BLUE, 9)
        pen.line((x - 20, y + 20, x + 20, y - 20), _BLUE, 9)
    line = [(x, 750) for x in (120, 470, 535, 600, 665, 730, 795)]
    for x, y in line + [(290, 790), (1080, 790), (600, 860), (510, 890)]:
        pen.ellipse((x - 25, y - 25, x + 25, y + 25), outline=_INK, width=8)
    for route in ([(120, 722), (120, 470), (230, 400)], [(290, 762), (290, 625), (420, 605)],
                  [(795, 722), (860, 600), (860, 460), (690, 420)], [(1080, 762), (1090, 440)]):
        _arrow(pen, route, _RED)
    return board.resize((600, 500), Image.LANCZOS)


def _jerseys():
    sheet = Image.new("RGBA", (512 * len(JERSEYS), 640), (24, 28, 42))
    pen = ImageDraw.Draw(sheet)
    half = [(44, 110), (140, 130), (216, 250), (150, 290), (122, 246), (126, 520)]
    for index, (number, cloth, ink) in enumerate(JERSEYS):
        middle = 512 * index + 256
        pen.rectangle((middle - 256, 0, middle + 255, 639), outline=GOLD, width=18)
        pen.polygon([(middle, 160)] + [(middle + x, y) for x, y in half] + [(middle - x, y) for x, y in half[::-1]],
                    cloth)
        for side in (-1, 1):
            pen.line((middle + side * 196, 226, middle + side * 138, 262), ink, 14)
        painting.letter(sheet, number, (middle, 330), (190, 180), ink, GOLD, stretch=1.2)
        pen.rectangle((middle - 70, 552, middle + 70, 586), LIGHT_GOLD)
    return sheet.resize((1024, 320), Image.LANCZOS)


def _slats(rng):
    grain = 1 + 0.08 * painting.noise(rng, (256, 256), (24, 0.7)) + np.repeat(rng.normal(0, 0.07, 8), 32)
    gaps = np.interp(np.arange(256) % 32, (0, 2, 22, 24, 30, 32), (0.7, 1.05, 0.92, 0.14, 0.14, 0.7))
    return painting.from_floats((grain * gaps)[..., None] * (0.66, 0.44, 0.26))


def _carpet(rng):
    weave = 1 + 0.07 * painting.noise(rng, (256, 256), 0.7)
    y, x = np.mgrid[0:256, 0:256] // 128
    return painting.from_floats((weave * (1 - 0.14 * ((x + y) % 2)))[..., None] * (0.20, 0.26, 0.42))


def _motto():
    strip = Image.new("RGBA", (1536, 96), NAVY)
    painting.letter(strip, "SEE IT  ·  READ IT  ·  BEAT IT", (768, 48), (1300, 58), LIGHT_GOLD, stretch=1.7)
    return strip


def _rug():
    rug = Image.new("RGBA", (1024, 320), (44, 112, 58))
    pen = ImageDraw.Draw(rug)
    for index, x in enumerate(range(112, 912, 80)):
        pen.rectangle((x, 0, x + 80, 320), (44, 112, 58) if index % 2 else (54, 128, 66), PAPER, 2)
    for left in (0, 912):
        pen.rectangle((left, 0, left + 112, 320), (16, 30, 72))
    pen.rectangle((0, 0, 1023, 319), outline=PAPER, width=8)
    return rug


def paint_textures(rng):
    pictures = {"BoardTwo": _whiteboard("COVER 2", 2), "BoardThree": _whiteboard("COVER 3", 3), "Jerseys": _jerseys(),
                "Slats": _slats(rng), "Carpet": _carpet(rng), "Motto": _motto(), "Rug": _rug()}
    for name, picture in pictures.items():
        painting.save(picture, FOLDER + name, quality=90)
