"""Colours and finishes the emblems.

A source in emblems/ holds only shapes. Its classes name tones of the team's colours, and "lined" adds an ink line.
"""

from pathlib import Path

import numpy as np
from PIL import Image
from scipy import ndimage

import pictures
from pictures import INK, WHITE, mix

SOURCES = Path(__file__).parent / "emblems"
DRAWN_SIZE = 1200
INK_REACH = 15
KEYLINE_REACH = 30
SHADE_SHIFT = (-20, -7)
LIGHT_SHIFT = (9, 3)


def _brightened(colour):
    """A lighter tone that keeps the hue vivid and stands clear of the ink."""
    channels = pictures.rgb(colour)
    peak = channels.max()
    return mix("#" + bytes((channels * min(peak + 58, 235) / peak).astype(np.uint8)).hex(), WHITE, 0.05)


def _style(mascot):
    tones = {
        "primary": mascot.primary,
        "primary-light": _brightened(mascot.primary),
        "secondary": mascot.secondary,
        "secondary-dark": mix(mascot.secondary, mascot.primary, 0.4),
        "secondary-light": mix(mascot.secondary, WHITE, 0.6),
        "white": WHITE,
        "steel": "#a7b0be",
        "ink": INK,
        "red": "#d3262c",
        "amber": "#ffc425",
        "none": "none",
    }
    fills = "".join(f".{name}{{fill:{colour}}}" for name, colour in tones.items())
    return fills + f".lined{{stroke:{INK};stroke-width:4;stroke-linejoin:round;stroke-linecap:round}}"


def _cel_shaded(figure):
    """Lays a sliver of light along the top of every broad area and a sliver of shade along its bottom."""
    pixels = np.asarray(figure)
    colour = (pixels[..., 3] > 128) & (pixels[..., :3].max(axis=2) > 25)
    # Eyes and teeth stay flat, and small marks cast nothing.
    areas, count = ndimage.label(colour)
    sizes = np.bincount(areas.ravel(), minlength=count + 1)
    broad = colour & (sizes[areas] > DRAWN_SIZE**2 / 200)
    for shift, tone, strength in ((SHADE_SHIFT, INK, 0.2), (LIGHT_SHIFT, WHITE, 0.22)):
        sliver = broad & ~np.roll(ndimage.binary_fill_holes(broad), shift, (0, 1))
        figure = Image.alpha_composite(figure, pictures.filled(sliver * strength, tone))
    return figure


def draw(mascot):
    """The finished emblem, large, facing right, with a white keyline so that it reads on any ground."""
    figure = pictures.render((SOURCES / f"{mascot.name}.svg").read_text(), DRAWN_SIZE, _style(mascot))
    canvas = Image.new("RGBA", (DRAWN_SIZE + 2 * KEYLINE_REACH,) * 2)
    canvas.paste(_cel_shaded(figure), (KEYLINE_REACH, KEYLINE_REACH))
    return pictures.outlined(canvas, (INK, INK_REACH), (WHITE, KEYLINE_REACH))
