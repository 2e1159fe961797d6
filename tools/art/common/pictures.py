"""What the flat-art bakers share: drawing SVG, outlining, lettering and saving."""

import base64
import io
import subprocess
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy import ndimage

ASSETS = Path(__file__).resolve().parents[3] / "assets"

INK = "#0b0e16"
WHITE = "#ffffff"


def rgb(colour):
    return np.array(list(bytes.fromhex(colour[1:])), float)


def mix(colour, other, share):
    """`colour` moved toward `other` by `share`."""
    return "#" + bytes((rgb(colour) * (1 - share) + rgb(other) * share).round().astype(np.uint8)).hex()


def luminance(colour):
    return float(rgb(colour) @ (0.299, 0.587, 0.114)) / 255


def render(svg, width, style=""):
    """Draws SVG text at a width in pixels, with an optional style sheet."""
    if style:
        svg = svg.replace("</svg>", f"<style>{style}</style></svg>")
    drawn = subprocess.run(["rsvg-convert", "-w", str(width)], input=svg.encode(), stdout=subprocess.PIPE, check=True)
    return Image.open(io.BytesIO(drawn.stdout)).convert("RGBA")


def filled(mask, colour):
    """A picture of one colour whose opacity is `mask`, an array from 0 to 1."""
    picture = Image.new("RGBA", mask.shape[::-1], colour)
    picture.putalpha(Image.fromarray((np.clip(mask, 0, 1) * 255).astype(np.uint8)))
    return picture


def outlined(picture, *rings):
    """Surrounds the figure with (colour, reach in pixels) rings, innermost first."""
    distance = ndimage.distance_transform_edt(np.asarray(picture)[..., 3] < 128)
    for colour, reach in rings:
        picture = Image.alpha_composite(filled(reach + 0.5 - distance, colour), picture)
    return picture


def fitted(picture, size, margin=0):
    """The figure, cropped of its clear ground, as large as fits in the middle of a picture of `size`."""
    figure = picture.crop(picture.getchannel("A").getbbox())
    scale = min((size[0] - 2 * margin) / figure.width, (size[1] - 2 * margin) / figure.height)
    figure = figure.resize((round(figure.width * scale), round(figure.height * scale)), Image.LANCZOS)
    result = Image.new("RGBA", size)
    result.paste(figure, ((size[0] - figure.width) // 2, (size[1] - figure.height) // 2))
    return result


def lettering(text, family, height, colour, spacing=0.0):
    """One line of text on a clear ground, with room around it for outlines. `spacing` is a share of the height."""
    path = subprocess.run(["fc-match", "-f", "%{file}", family], stdout=subprocess.PIPE, text=True, check=True).stdout
    font = ImageFont.truetype(path, height)
    picture = Image.new("RGBA", (round(font.getlength(text) + height * (1 + spacing * len(text))), 2 * height))
    pen = ImageDraw.Draw(picture)
    for index, letter in enumerate(text):
        x = height / 2 + font.getlength(text[: index + 1]) - font.getlength(letter) + index * spacing * height
        pen.text((x, height), letter, colour, font, anchor="lm")
    return picture


def bled(picture):
    """Gives clear pixels the colour of the nearest solid one, so that filtering leaves no dark fringe."""
    pixels = np.array(picture)
    nearest = ndimage.distance_transform_edt(pixels[..., 3] < 8, return_distances=False, return_indices=True)
    pixels[..., :3] = pixels[nearest[0], nearest[1], :3]
    return Image.fromarray(pixels)


def save(picture, name):
    """Writes a picture below assets/, in the format that the name's extension asks for."""
    path = ASSETS / name
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.suffix == ".jpg":
        picture.convert("RGB").save(path, quality=86, optimize=True)
    else:
        bled(picture).save(path, quality=92, optimize=True)


def data_address(picture):
    """The picture as an address that an SVG <image> can show."""
    encoded = io.BytesIO()
    picture.save(encoded, "PNG", compress_level=1)
    return "data:image/png;base64," + base64.b64encode(encoded.getvalue()).decode()
