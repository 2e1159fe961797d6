"""Small helpers for painting textures."""

from functools import cache

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy import ndimage

from pictures import ASSETS

NAVY = (10, 16, 34)
GOLD = (185, 141, 78)
LIGHT_GOLD = (252, 212, 133)
PAPER = (245, 246, 248)

_DISPLAY_FONT = "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf"
_LETTERING_SIZE = 320


@cache
def display_font(size):
    return ImageFont.truetype(_DISPLAY_FONT, size)


def save(picture, resource, quality=None):
    """Writes a picture under its resource name, without loss unless a quality is given."""
    path = ASSETS / f"{resource}.webp"
    path.parent.mkdir(parents=True, exist_ok=True)
    picture.save(path, lossless=quality is None, quality=quality or 80, alpha_quality=50, method=5)


def from_floats(values):
    return Image.fromarray((np.clip(values, 0, 1) * 255).round().astype(np.uint8))


def noise(rng, shape, blur):
    """Noise that tiles, with a standard deviation of one."""
    values = ndimage.gaussian_filter(rng.standard_normal(shape), blur, mode="wrap")
    return (values - values.mean()) / values.std()


def white_with_alpha(alpha):
    picture = Image.new("RGBA", alpha.size, "white")
    picture.putalpha(alpha)
    return picture


def mix(first, second, share):
    return tuple(round(a + (b - a) * share) for a, b in zip(first, second))


def paste_centered(picture, part, center):
    picture.alpha_composite(part, (round(center[0] - part.width / 2), round(center[1] - part.height / 2)))


def letter(picture, text, center, room, fill, outline=None, stretch=1.0, slant=0.0):
    """Sets a line as high as `room` allows, widened by up to `stretch` and narrowed if it would not fit."""
    font = display_font(_LETTERING_SIZE)
    stroke = _LETTERING_SIZE // 20 if outline else 0
    spacing = _LETTERING_SIZE // 24 + stroke * 3 // 2
    line = Image.new("RGBA", (round(font.getlength(text)) + spacing * len(text) + 300, _LETTERING_SIZE + 60))
    pen, x = ImageDraw.Draw(line), 150
    for character in text:
        if outline:
            pen.text((x, 20), character, outline, font, stroke_width=stroke)
        pen.text((x, 20), character, fill, font, stroke_width=stroke // 2, stroke_fill=NAVY)
        x += font.getlength(character) + spacing
    line = line.transform(line.size, Image.AFFINE, (1, slant, -slant * line.height / 2, 0, 1, 0), Image.BILINEAR)
    line = line.crop(line.getbbox())
    width = min(room[0], line.width * room[1] / line.height * stretch)
    paste_centered(picture, line.resize((round(width), round(room[1])), Image.LANCZOS), center)


def star(pen, center, radius, fill):
    angles = np.arange(10) * np.pi / 5
    radii = np.where(np.arange(10) % 2, 0.42, 1) * radius
    pen.polygon(list(zip(center[0] + radii * np.sin(angles), center[1] - radii * np.cos(angles))), fill)
