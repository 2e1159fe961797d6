"""Skinned triangle surfaces, and the few ways of making them that the figures need."""

from dataclasses import dataclass, replace

import numpy as np
from scipy.interpolate import CubicSpline, PchipInterpolator

from skeleton import JOINTS

_MIRRORED_JOINT = [JOINTS.index(name.replace("Left", "Right") if "Left" in name else name.replace("Right", "Left"))
                   for name in JOINTS]


@dataclass
class Surface:
    points: np.ndarray
    triangles: np.ndarray
    uvs: np.ndarray
    weights: np.ndarray = None  # one column per joint
    shine: np.ndarray = None  # the share of its material's shine that each point shows

    def shining(self, share):
        return replace(self, shine=np.full(len(self.points), share))

    def moved(self, transform):
        return replace(self, points=transform(self.points))

    def bound_to(self, joint):
        weights = np.zeros((len(self.points), len(JOINTS)))
        weights[:, JOINTS.index(joint)] = 1
        return replace(self, weights=weights)

    def bound_along(self, stops, values=None):
        """`stops` maps a height, or another value of each point, to a joint or to {joint: share}."""
        levels = sorted(stops)
        table = np.zeros((len(levels), len(JOINTS)))
        for row, level in zip(table, levels):
            shares = stops[level] if isinstance(stops[level], dict) else {stops[level]: 1}
            for joint, share in shares.items():
                row[JOINTS.index(joint)] = share
        values = self.points[:, 1] if values is None else values
        return replace(self, weights=np.stack([np.interp(values, levels, column) for column in table.T], 1))

    def with_mirror(self):
        """This right-hand piece together with its left-hand twin."""
        return join([self, Surface(self.points * (-1, 1, 1), self.triangles[:, ::-1], self.uvs,
                                   self.weights[:, _MIRRORED_JOINT])])

    def face_areas(self):
        """One vector per triangle: along its normal and as long as its area."""
        a, b, c = self.points[self.triangles].transpose(1, 0, 2)
        return np.cross(b - a, c - a) / 2

    def normals(self):
        """Smooth across seams: points in the same place share one normal."""
        _, place = np.unique(np.round(self.points * 2e4).astype(int), axis=0, return_inverse=True)
        sums = np.zeros((place.max() + 1, 3))
        np.add.at(sums, place[self.triangles], self.face_areas()[:, None, :])
        return unit(sums[place] + (0, 1e-12, 0))


def unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-15)


def smoothstep(low, high, value):
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def join(surfaces):
    starts = np.cumsum([0] + [len(s.points) for s in surfaces])
    joined = {name: np.concatenate([getattr(surface, name) for surface in surfaces])
              for name in ("points", "uvs", "weights", "shine") if getattr(surfaces[0], name) is not None}
    return Surface(triangles=np.concatenate([s.triangles + start for s, start in zip(surfaces, starts)]), **joined)


def in_region(region, u, v):
    left, top, right, bottom = region
    return np.stack(np.broadcast_arrays(left + u * (right - left), top + v * (bottom - top)), -1)


def flat(region):
    """A speck in the middle of a region, for a piece of one colour."""
    x, y = in_region(region, 0.5, 0.5)
    return (x, y, x, y)


def sheet(points, uvs, inside=None):
    """Stitches rows by columns of points, facing away from `inside` (by default their own middle)."""
    rows, columns = points.shape[:2]
    a = (np.arange(rows - 1)[:, None] * columns + np.arange(columns - 1)).ravel()
    triangles = np.concatenate([np.stack([a, a + 1, a + columns], 1),
                                np.stack([a + 1, a + columns + 1, a + columns], 1)])
    surface = Surface(points.reshape(-1, 3), triangles, np.broadcast_to(uvs, (rows, columns, 2)).reshape(-1, 2))
    areas = surface.face_areas()
    outward = surface.points[triangles].mean(1) - (surface.points.mean(0) if inside is None else inside)
    if np.sum(areas * outward) < 0:
        triangles = triangles[:, ::-1]
    return replace(surface, triangles=triangles[np.linalg.norm(areas, axis=1) > 1e-10])


class Profile:
    """An upright form, given as rings (y, half width, depth in front, depth behind, centre z) and smooth between.

    `squareness` is 2 for elliptic rings and more for boxy ones. A bulge is (y, degrees from the front, half height,
    half angle, amount).
    """

    def __init__(self, rings, squareness=2.0, bulges=()):
        rings = np.array(sorted(rings), float)
        self.heights = rings[::-1, 0]
        self._ring = PchipInterpolator(rings[:, 0], rings[:, 1:])
        self._squareness = squareness
        self._bulges = bulges

    def rows(self, between):
        """The rings' heights, top down, with `between` more in each gap."""
        count = len(self.heights)
        return np.interp(np.linspace(0, count - 1, (count - 1) * (between + 1) + 1), range(count), self.heights)

    def points(self, heights, degrees):
        y, degrees = np.asarray(heights, float)[:, None], np.asarray(degrees, float)[None, :]
        width, front, back, centre = np.moveaxis(self._ring(y), -1, 0)
        sine, cosine = np.sin(np.radians(degrees)), np.cos(np.radians(degrees))
        reach = (np.abs(sine) ** self._squareness + np.abs(cosine) ** self._squareness) ** (-1 / self._squareness)
        swell = sum(amount * np.exp(-((y - at) / tall) ** 2 - (((degrees - angle + 180) % 360 - 180) / wide) ** 2)
                    for at, angle, tall, wide, amount in self._bulges)
        x = sine * (reach * width + swell)
        z = centre + cosine * (reach * np.where(cosine > 0, front, back) + swell)
        return np.stack(np.broadcast_arrays(x, y, z), -1)

    def depth(self, x, y, facing):
        """The z of the front (facing 1) or of the back (facing -1), bulges aside."""
        width, front, back, centre = np.moveaxis(self._ring(y), -1, 0)
        share = (1 - np.minimum(np.abs(x / width), 1) ** self._squareness) ** (1 / self._squareness)
        return centre + facing * share * (front if facing > 0 else back)

    def loft(self, sides, region, heights=None, span=None):
        heights = self.heights if heights is None else np.asarray(heights, float)
        top, bottom = span or (heights[0], heights[-1])
        u = np.linspace(0, 1, sides + 1)
        uvs = in_region(region, u[None, :], ((top - heights) / (top - bottom))[:, None])
        return sheet(self.points(heights, u * 360 - 90), uvs)


def tube(through, radius, region, segments, sides=4, up=(0, 1, 0), width=1.0):
    """A rod along a smooth curve. `radius` may be a list along it; `width` stretches the section toward `up`."""
    through = np.asarray(through, float)
    curve = CubicSpline(np.linspace(0, 1, len(through)), through, bc_type="natural")
    t = np.linspace(0, 1, segments + 1)
    radii = np.atleast_1d(radius)
    radii = np.interp(t, np.linspace(0, 1, len(radii)), radii)[:, None, None]
    along = unit(curve(t, 1))
    across = unit(np.cross(along, up))
    angles = np.linspace(0, 2 * np.pi, sides + 1)[None, :, None]
    section = across[:, None] * np.cos(angles) + width * np.cross(across, along)[:, None] * np.sin(angles)
    return sheet(curve(t)[:, None] + radii * section, in_region(region, 0.5, 0.5))


def ellipsoid(centre, radii, region, sides=8, rows=5):
    polar, around = np.meshgrid(np.linspace(0, np.pi, rows + 1), np.linspace(0, 2 * np.pi, sides + 1), indexing="ij")
    sphere = np.stack([np.sin(polar) * np.sin(around), np.cos(polar), np.sin(polar) * np.cos(around)], -1)
    return sheet(sphere * radii + centre, in_region(region, 0.5, 0.5))
