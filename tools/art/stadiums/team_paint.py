"""What a home team paints on its field and hangs in its stadium."""

from dataclasses import dataclass

import numpy as np
from PIL import Image, ImageDraw

import painting
from painting import GOLD, LIGHT_GOLD, NAVY, PAPER

_PAINT_SIZE = (1280, 1024)
_END_ZONE_BOXES = ((0, 0, 1280, 240), (0, 256, 1280, 496))
_EMBLEM_BOX = (384, 512, 896, 1024)
_BANNER_SIZE = (1024, 512)
_STRIP_BOXES = ((0, 0, 1024, 128), (0, 128, 1024, 256))
_BANNER_EMBLEM_BOX = (384, 256, 640, 512)
_PAINT_COVER = 0.93


def _rect(box, size):
    return tuple(np.divide(np.add(box, (2, 2, -2, -2)), size * 2))


END_ZONE_RECTS = [_rect(box, _PAINT_SIZE) for box in _END_ZONE_BOXES]
EMBLEM_RECT = _rect(_EMBLEM_BOX, _PAINT_SIZE)
BANNER_STRIP_RECTS = [_rect(box, _BANNER_SIZE) for box in _STRIP_BOXES]
BANNER_EMBLEM_RECT = _rect(_BANNER_EMBLEM_BOX, _BANNER_SIZE)


@dataclass
class Livery:
    name: str
    primary: tuple
    secondary: tuple
    emblem: Image.Image
    lettered: bool = False

    def emblem_at(self, size, mirrored=False):
        emblem = self.emblem.resize((size, size), Image.LANCZOS)
        return emblem.transpose(Image.FLIP_LEFT_RIGHT) if mirrored and not self.lettered else emblem

    @property
    def floodlit(self):
        """The primary colour, lifted so that it still shows at night."""
        return tuple(round(channel * max(1, min(1.7, 150 / max(self.primary)))) for channel in self.primary)

    @property
    def fans(self):
        """Fans of a team that plays in near black wear its other colour."""
        return self.floodlit if max(self.primary) - min(self.primary) > 35 else self.secondary


def _slashes(pen, xs, width, color):
    for x in xs:
        pen.polygon([(x, 240), (x + 90, 0), (x + 90 + width, 0), (x + width, 240)], color)


def _end_zone(livery, text, mode):
    zone = Image.new("RGBA", (1280, 240), livery.primary)
    pen = ImageDraw.Draw(zone)
    lighter = painting.mix(livery.primary, PAPER, 0.10)
    if mode == "Rookie":
        _slashes(pen, range(-100, 1280, 80), 40, lighter)
        painting.letter(zone, text, (640, 120), (1080, 164), PAPER, livery.secondary, stretch=1.7)
        return zone
    if mode == "Collegiate":
        for column, row in np.ndindex(32, 6):
            if (column + row) % 2:
                pen.rectangle((column * 40, row * 40, column * 40 + 39, row * 40 + 39), lighter)
        painting.letter(zone, text, (640, 120), (840, 160), livery.secondary, PAPER, stretch=1.6)
    else:
        for y in (14, 220):
            pen.rectangle((0, y, 1280, y + 5), livery.secondary)
        painting.letter(zone, text, (640, 120), (850, 146), PAPER, livery.secondary, stretch=1.8, slant=0.2)
    for x in (112, 1168):
        painting.paste_centered(zone, livery.emblem_at(184, mirrored=x > 640), (x, 120))
    return zone


def field_paint(livery, mode, words=None):
    """Both end zones and the midfield emblem. A little of the grass shows through."""
    atlas = Image.new("RGBA", _PAINT_SIZE)
    ImageDraw.Draw(atlas).rectangle((0, 0, 1280, 504), livery.primary)
    for box, text in zip(_END_ZONE_BOXES, words or (livery.name,) * 2):
        atlas.paste(_end_zone(livery, text, mode), box)
    painting.paste_centered(atlas, livery.emblem_at(480), np.add(_EMBLEM_BOX[:2], 256))
    atlas.putalpha(atlas.getchannel("A").point(lambda alpha: alpha * _PAINT_COVER))
    return atlas


def banner(livery):
    """Two strips for walls and ribbon boards, and the emblem on the team's colour."""
    sheet = Image.new("RGBA", _BANNER_SIZE, livery.floodlit)
    pen = ImageDraw.Draw(sheet)
    painting.letter(sheet, livery.name, (512, 64), (680, 88), PAPER, stretch=1.9, slant=0.18)
    for x in (84, 940):
        painting.paste_centered(sheet, livery.emblem_at(116, mirrored=x > 512), (x, 64))
    pen.rectangle((0, 128, 1024, 255), livery.secondary)
    painting.letter(sheet, f"GO {livery.name}!", (512, 192), (740, 84), livery.primary, stretch=1.6, slant=0.18)
    for x in (50, 104, 920, 974):
        painting.star(pen, (x, 194), 24, livery.primary)
    painting.paste_centered(sheet, livery.emblem_at(232), np.add(_BANNER_EMBLEM_BOX[:2], 128))
    return sheet


def _trophy_shield(title):
    shield = Image.new("RGBA", (1024, 1024))
    pen = ImageDraw.Draw(shield)
    outline = np.array([(0, -490), (200, -430), (400, -420), (400, 120), (300, 320), (0, 500), (-300, 320),
                        (-400, 120), (-400, -420), (-200, -430)])
    for scale, color in ((1, PAPER), (0.96, GOLD), (0.88, (16, 30, 72))):
        pen.polygon([tuple(point) for point in outline * scale + 512], color)
    for left in (300, 584):
        pen.ellipse((left, 230, left + 140, 380), outline=GOLD, width=26)
    pen.chord((372, -40, 652, 470), 0, 180, LIGHT_GOLD)
    pen.polygon([(492, 460), (532, 460), (532, 520), (600, 566), (424, 566), (492, 520)], LIGHT_GOLD)
    painting.star(pen, (512, 320), 66, GOLD)
    pen.rectangle((40, 590, 984, 770), LIGHT_GOLD, PAPER, 12)
    painting.letter(shield, title, (512, 680), (860, 120), NAVY, stretch=1.5)
    for x, y in ((420, 824), (512, 852), (604, 824)):
        painting.star(pen, (x, y), 38, PAPER)
    return shield


def league_livery(title):
    return Livery("TEVRA", (16, 30, 72), LIGHT_GOLD, _trophy_shield(title), lettered=True)
