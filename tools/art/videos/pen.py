"""Drawing one frame: the palette, shapes, lettering and easing. A point is a complex number, x + y j, in pixels."""

import math
from contextlib import contextmanager
from functools import cache

import cairo
import numpy as np
from PIL import Image

from pictures import ASSETS, outlined, rgb

WIDTH, HEIGHT = 1280, 720

NIGHT, PANEL, RAISED = "#060a16", "#111a32", "#26355a"
GOLD, LIGHT_GOLD, WHITE, MUTED = "#b98d4e", "#fcd485", "#ffffff", "#a6b3cf"
YELLOW, RED, BLUE, GREEN = "#ffe14d", "#e23d3d", "#57b6ff", "#5cf0a0"

DISPLAY, BODY = "Bebas Neue", "Inter"
LEFT, CENTRE, RIGHT = 0, 0.5, 1


def ramp(seconds, start, length=0.4):
    """Eases from 0 to 1, beginning at `start`."""
    share = min(1, max(0, (seconds - start) / length))
    return share * share * (3 - 2 * share)


def between(one, other, share):
    return one + (other - one) * share


def surface_of(picture):
    pixels = np.array(picture.convert("RGBA").convert("RGBa"))[..., [2, 1, 0, 3]].copy()
    return cairo.ImageSurface.create_for_data(pixels, cairo.FORMAT_ARGB32, *picture.size)


@cache
def art(name, width):
    """One of the game's pictures, at a width."""
    picture = Image.open(ASSETS / name).convert("RGBA")
    return surface_of(picture.resize((width, round(picture.height * width / picture.width)), Image.LANCZOS))


@cache
def cursor(width):
    """The game's pointing hand, outlined to show on any ground."""
    hand = Image.open(ASSETS / "UI/Icons/hand.png").convert("RGBA")
    return surface_of(outlined(hand, (NIGHT, 5)).resize((width, width), Image.LANCZOS))


@cache
def _channels(colour):
    return tuple(rgb(colour) / 255)


class Pen:
    def __init__(self, width=WIDTH, height=HEIGHT):
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
        self.context = cairo.Context(self.surface)
        self.context.set_line_cap(cairo.LINE_CAP_ROUND)
        self.context.set_line_join(cairo.LINE_JOIN_ROUND)
        options = cairo.FontOptions()
        options.set_antialias(cairo.ANTIALIAS_GRAY)
        options.set_hint_style(cairo.HINT_STYLE_NONE)
        options.set_hint_metrics(cairo.HINT_METRICS_OFF)
        self.context.set_font_options(options)

    def image(self):
        size = (self.surface.get_width(), self.surface.get_height())
        return Image.frombuffer("RGB", size, bytes(self.surface.get_data()), "raw", "BGRX")

    # These make the path that `fill`, `stroke` and `clipped` then use.
    def line(self, points, closed=False):
        self.context.new_path()
        for point in points:
            self.context.line_to(point.real, point.imag)
        if closed:
            self.context.close_path()
        return self

    def oval(self, centre, across, down=None):
        self.context.new_path()
        self.context.save()
        self.context.translate(centre.real, centre.imag)
        self.context.scale(max(across, 0.01), max(across if down is None else down, 0.01))
        self.context.arc(0, 0, 1, 0, math.tau)
        self.context.restore()
        return self

    def box(self, corner, size, radius=0):
        return self.line(rounded(corner, size, radius), closed=True)

    def fill(self, colour, opacity=1):
        self.context.set_source_rgba(*_channels(colour), opacity)
        self.context.fill_preserve()
        return self

    def shade(self, start, end, *stops):
        """Fills with a gradient through evenly spaced (colour, opacity) stops."""
        gradient = cairo.LinearGradient(start.real, start.imag, end.real, end.imag)
        for index, (colour, opacity) in enumerate(stops):
            gradient.add_color_stop_rgba(index / (len(stops) - 1), *_channels(colour), opacity)
        self.context.set_source(gradient)
        self.context.fill_preserve()
        return self

    def stroke(self, colour, width, opacity=1, dashes=()):
        self.context.set_source_rgba(*_channels(colour), opacity)
        self.context.set_line_width(width)
        self.context.set_dash(dashes)
        self.context.stroke_preserve()
        return self

    @contextmanager
    def clipped(self):
        self.context.save()
        self.context.clip()
        yield
        self.context.restore()

    @contextmanager
    def faded(self, opacity):
        if opacity < 1:
            self.context.push_group()
        yield
        if opacity < 1:
            self.context.pop_group_to_source()
            self.context.paint_with_alpha(opacity)

    def paste(self, surface, corner=0j, opacity=1):
        self.context.set_source_surface(surface, round(corner.real), round(corner.imag))
        self.context.paint_with_alpha(opacity)

    def measure(self, text, size, face=DISPLAY):
        self.context.select_font_face(face, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
        self.context.set_font_size(size)
        return self.context.text_extents(text).x_advance

    def write(self, text, point, size, colour=WHITE, face=DISPLAY, align=CENTRE, opacity=1):
        """`point` is level with the middle of the capitals."""
        width = self.measure(text, size, face)
        self.context.new_path()
        self.context.move_to(point.real - width * align, point.imag + self.context.text_extents("H").height / 2)
        self.context.set_source_rgba(*_channels(colour), opacity)
        self.context.show_text(text)

    def wrapped(self, text, size, width):
        lines = []
        for word in text.split():
            if lines and self.measure(f"{lines[-1]} {word}", size, BODY) <= width:
                lines[-1] += f" {word}"
            else:
                lines.append(word)
        return lines

    def tag(self, text, centre, colour, opacity=1, size=24):
        """Dark lettering on a small plate."""
        plate = complex(self.measure(text, size) + size * 0.7, size * 1.15)
        self.box(centre - plate / 2, plate, 5).stroke(NIGHT, 3, opacity * 0.5).fill(colour, opacity)
        self.write(text, centre, size, NIGHT, opacity=opacity)


def rounded(corner, size, radius):
    """The outline of a rectangle with round corners."""
    steps = 6
    inner, span = corner + complex(radius, radius), size - 2 * complex(radius, radius)
    centres = (inner + span, inner + span.imag * 1j, inner, inner + span.real)
    return [centre + radius * 1j ** (side + step / steps) for side, centre in enumerate(centres) for step in range(steps + 1)]
