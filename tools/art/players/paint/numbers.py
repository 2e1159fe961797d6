"""Jersey numbers: dark digits for the light kit on the left, white digits for the dark kit on the right."""

import subprocess
from functools import cache

from PIL import Image, ImageDraw, ImageFont

_SIZE = 128
_DRAWN_SIZE = 512
_INKS = (((20, 26, 46), (196, 202, 214)), ((248, 248, 250), (14, 16, 24)))  # fill and outline, by kit


@cache
def _font():
    path = subprocess.run(["fc-match", "-f", "%{file}", "Bebas Neue:bold"], capture_output=True, text=True, check=True)
    return ImageFont.truetype(path.stdout, 560)


def _digits(number, fill, outline):
    picture = Image.new("RGBA", (_DRAWN_SIZE + 20, _DRAWN_SIZE), (*outline, 0))
    draw = ImageDraw.Draw(picture)
    for color, stroke in ((outline, 20), (fill, 7)):
        draw.text((picture.width / 2, _DRAWN_SIZE * 0.885), str(number), color, _font(), "ms", stroke_width=stroke)
    # Colour and coverage shrink apart, so that clear pixels keep the outline's colour and leave no fringe.
    small = picture.convert("RGB").resize((_SIZE, _SIZE), Image.LANCZOS)
    small.putalpha(picture.getchannel("A").resize((_SIZE, _SIZE), Image.LANCZOS))
    return small


def number_picture(number):
    picture = Image.new("RGBA", (2 * _SIZE, _SIZE))
    for half, ink in enumerate(_INKS):
        picture.paste(_digits(number, *ink), (half * _SIZE, 0))
    return picture
