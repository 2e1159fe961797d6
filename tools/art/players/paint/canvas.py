"""Painting into the regions of a texture, in each region's own coordinates."""

import numpy as np
from PIL import Image, ImageDraw

_OVERSAMPLING = 2
_BLEED = 0.012  # painted beyond a region, so that filtering never picks up a neighbour


def mix(a, b, share):
    return tuple(round(x + (y - x) * share) for x, y in zip(a, b))


def lightness(color):
    return float(np.dot(color[:3], (0.299, 0.587, 0.114))) / 255


class Canvas:
    def __init__(self, size, color):
        self._size = size
        self.picture = Image.new("RGB", (size * _OVERSAMPLING,) * 2, color)

    def region(self, region, color, span=(0, 1)):
        """Fills a region and returns its brush. The brush's y runs from span[0] at the top to span[1]."""
        return Brush(self.picture, region, color, span)

    def fill(self, region, color):
        with self.region(region, color):
            pass

    def finished(self):
        return self.picture.reduce(_OVERSAMPLING)


class Brush:
    def __init__(self, picture, region, color, span):
        self._picture, self._span = picture, span
        self._region = np.array(region) * picture.width
        self._box = np.clip(self._region + np.array([-1, -1, 1, 1]) * _BLEED * picture.width, 0, picture.width)
        self._box = tuple(int(edge) for edge in self._box)
        self._tile = Image.new("RGB", (self._box[2] - self._box[0], self._box[3] - self._box[1]), color)
        self._draw = ImageDraw.Draw(self._tile, "RGBA")

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self._picture.paste(self._tile, self._box[:2])

    def _pixel(self, u, y):
        left, top, right, bottom = self._region
        v = (y - self._span[0]) / (self._span[1] - self._span[0])
        return (left + u * (right - left) - self._box[0], top + v * (bottom - top) - self._box[1])

    def polygon(self, points, color):
        self._draw.polygon([self._pixel(*point) for point in points], fill=color)

    def box(self, u0, u1, y0, y1, color):
        self.polygon([(u0, y0), (u1, y0), (u1, y1), (u0, y1)], color)

    def band(self, y0, y1, color):
        self.box(-1, 2, y0, y1, color)

    def oval(self, u, y, half_u, half_y, color):
        angles = np.linspace(0, 2 * np.pi, 96)
        self.polygon(zip(u + half_u * np.cos(angles), y + half_y * np.sin(angles)), color)

    def stamp(self, picture, u, y, half_u, half_y):
        (x0, x1), (y0, y1) = map(sorted, zip(self._pixel(u - half_u, y - half_y), self._pixel(u + half_u, y + half_y)))
        scaled = picture.resize((round(x1 - x0), round(y1 - y0)), Image.LANCZOS)
        self._tile.paste(scaled, (round(x0), round(y0)), scaled)

    def shade(self, brightness):
        """Multiplies everything painted so far by brightness(u, y), a function of arrays."""
        (x0, y0), (x1, y1) = self._pixel(0, 0), self._pixel(1, 1)
        u = ((np.arange(self._tile.width) - x0) / (x1 - x0))[None, :]
        y = ((np.arange(self._tile.height) - y0) / (y1 - y0))[:, None]
        shaded = np.asarray(self._tile) * np.atleast_2d(brightness(u, y))[..., None]
        self._tile.paste(Image.fromarray(np.clip(shaded, 0, 255).astype("u1")))


def spot(u, y, at_u, at_y, half_u, half_y):
    """A soft blob, 1 in its middle."""
    return np.exp(-((u - at_u) / half_u) ** 2 - ((y - at_y) / half_y) ** 2)
