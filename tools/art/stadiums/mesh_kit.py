"""Collects quads by material, with the light baked into their corners, and saves them as one model."""

from collections import defaultdict

import numpy as np

from gltf import Gltf

X, Y, Z = np.eye(3)
WHITE = (1.0, 1.0, 1.0)
WHOLE = (0.0, 0.0, 1.0, 1.0)


def vec(*values):
    return np.array(values, float)


def unit(vector):
    return vector / max(np.linalg.norm(vector), 1e-9)


def right_of(forward):
    """The right hand of someone who looks along a level direction."""
    return vec(forward[2], 0, -forward[0])


def heading(degrees):
    return vec(np.sin(np.radians(degrees)), 0, np.cos(np.radians(degrees)))


def rect_uvs(rect):
    left, top, right, bottom = rect
    return [(left, bottom), (left, top), (right, top), (right, bottom)]


class Model:
    """`materials` maps names to `Gltf.material` options, in slot order; `light(point, normal)` gives a colour."""

    def __init__(self, name, materials, light):
        self.name = name
        self.light = light
        self._materials = materials
        self._quads = defaultdict(list)
        self._spectators = defaultdict(list)
        self._markers = []

    def quad(self, material, corners, color=WHITE, uvs=None, lit=True):
        """Corners run bottom left, top left, top right, bottom right as seen; `color` is one or one per corner."""
        corners = np.array(corners, float)
        colors = np.broadcast_to(np.array(color, float), (4, 3))
        if lit:
            normal = unit(np.cross(corners[1] - corners[3], corners[2] - corners[0]))
            colors = colors * [self.light(corner, normal) for corner in corners]
        self._quads[material].append(np.hstack([corners, uvs or rect_uvs(WHOLE), np.clip(colors, 0, 1)]))

    def panel(self, material, center, right, up, color=WHITE, rect=WHOLE, lit=True):
        """A rectangle whose whole width and height are the vectors `right` and `up`."""
        corners = [center + (right * across + up * along) / 2 for across, along in ((-1, -1), (-1, 1), (1, 1), (1, -1))]
        self.quad(material, corners, color, rect_uvs(rect), lit)

    def grid(self, material, center, right, up, cells, color=WHITE, rect=WHOLE):
        """A lit panel cut into cells, so that the light can vary across it."""
        left, top, width, height = rect[0], rect[1], (rect[2] - rect[0]) / cells[0], (rect[3] - rect[1]) / cells[1]
        for column, row in np.ndindex(*cells):
            middle = center + right * ((column + 0.5) / cells[0] - 0.5) - up * ((row + 0.5) / cells[1] - 0.5)
            part = (left + column * width, top + row * height, left + (column + 1) * width, top + (row + 1) * height)
            self.panel(material, middle, right / cells[0], up / cells[1], color, part)

    def box(self, material, base, size, color=WHITE, forward=Z, underside=False, lit=True):
        """A box (width, height, depth) that stands on `base`; its sides darken toward the ground."""
        width, up, depth = right_of(forward) * size[0], Y * size[1], forward * size[2]
        center = base + up / 2
        shaded = np.outer((0.72, 1, 1, 0.72), color) if lit else color
        for out, right in ((-depth, width), (depth, -width), (width, depth), (-width, -depth)):
            self.panel(material, center + out / 2, right, up, shaded, lit=lit)
        self.panel(material, base + up, width, depth, color, lit=lit)
        if underside:
            self.panel(material, base, -width, depth, color, lit=lit)

    def tube(self, material, start, end, radius, color=WHITE, sides=4, end_radius=None, lit=True):
        """An open, smoothly shaded pipe or cone."""
        axis = unit(end - start)
        first = unit(np.cross(axis, X if abs(axis[1]) > 0.9 else Y))
        angles = np.linspace(0, 2 * np.pi, sides + 1)
        spokes = np.outer(np.cos(angles), first) + np.outer(np.sin(angles), np.cross(first, axis))
        end_radius = radius if end_radius is None else end_radius
        for left, right in zip(spokes, spokes[1:]):
            corners = [start + left * radius, end + left * end_radius, end + right * end_radius, start + right * radius]
            normals = (left, left, right, right)
            shades = [self.light(*pair) if lit else WHITE for pair in zip(corners, normals)]
            self.quad(material, corners, np.multiply(shades, color), lit=False)

    def lathe(self, material, base, profile, color=WHITE, sides=8):
        """Turns a rising list of (radius, height) about the vertical through `base`."""
        for (radius, low), (end_radius, high) in zip(profile, profile[1:]):
            self.tube(material, base + Y * low, base + Y * high, radius, color, sides, end_radius)

    def spectator(self, material, knees, facing, shade):
        light = np.clip(self.light(knees, unit(facing + Y)) * shade, 0, 1)
        self._spectators[material].append(np.hstack([knees, facing, light]))

    def marker(self, name, position, yaw=0.0):
        self._markers.append((name, position, (0, np.sin(np.radians(yaw) / 2), 0, np.cos(np.radians(yaw) / 2))))

    def save(self, path):
        file = Gltf()
        surfaces = [self._primitive(file, name, quads) for name in self._materials for quads in self._batches(name)]
        file.node(self.name, mesh=file.mesh(self.name, surfaces))
        if self._spectators:
            groups = [self._points(file, name, np.array(fans)) for name, fans in sorted(self._spectators.items())]
            file.node("Audience", mesh=file.mesh("Audience", groups))
        for name, position, rotation in self._markers:
            file.node(name, translation=position, rotation=rotation)
        file.save(path)
        quads, fans = (sum(map(len, groups.values())) for groups in (self._quads, self._spectators))
        print(f"{path.name}: {len(surfaces)} surfaces, {2 * quads} triangles, {fans} spectators")

    def _material(self, file, name):
        return file.material(name, unlit=True, **self._materials[name])

    def _batches(self, name):
        """Each big screen is a surface of its own, so that the game can tell when none is in sight."""
        quads = self._quads.get(name, [])
        return [[quad] for quad in quads] if name == "BigScreen" or not quads else [quads]

    def _points(self, file, name, fans):
        return file.primitive(fans[:, :3], None, self._material(file, name), normals=fans[:, 3:6], colors=fans[:, 6:])

    def _primitive(self, file, name, quads):
        corners = np.vstack(quads).round(4) + 0.0
        textured = "texture" in self._materials[name]
        if not textured:
            corners[:, 3:5] = 0
        vertices, indices = np.unique(corners, axis=0, return_inverse=True)
        triangles = indices.reshape(-1, 4)[:, (0, 1, 2, 0, 2, 3)]
        return file.primitive(vertices[:, :3], triangles, self._material(file, name),
                              uvs=vertices[:, 3:5] if textured else None, colors=vertices[:, 5:])
