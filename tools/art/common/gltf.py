"""Writes the binary glTF files that docs/asset-formats.md describes.

Everything given to a `Gltf` is in the game's left-handed space; the mirroring of x happens here. A triangle (a, b, c)
faces the way cross(b - a, c - a) points. Rotations are quaternions (x, y, z, w), and v = 0 is a picture's top row.
"""

import io
import json
import struct
from pathlib import Path

import numpy as np

POINTS = 0
TRIANGLES = 4

_COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
_ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
_VERTEX_BUFFER = 34962
_INDEX_BUFFER = 34963
_CLAMP, _REPEAT = 33071, 10497
_LINEAR, _TRILINEAR = 9729, 9987
_MIRRORS = {"translation": np.array([-1, 1, 1]), "rotation": np.array([1, -1, -1, 1]), "scale": np.array([1, 1, 1])}
_MIRROR_MATRIX = np.diag([-1.0, 1.0, 1.0, 1.0])
# Smaller numbers are written as zero. Sines and cosines differ in their last bits from one machine to another; the
# cast to float32 hides that everywhere but near zero, where it would make the same sources bake to other bytes.
_ZERO = 1e-9


def _mirrored(kind, values):
    return (np.asarray(values, float) * _MIRRORS[kind] + 0.0).astype(np.float32)


class Gltf:
    """One file under construction. Each method that adds something returns its index."""

    def __init__(self):
        self.document = {"asset": {"version": "2.0", "generator": "Tevra"}}
        self._binary = bytearray()

    def texture(self, picture, repeat=False, quality=None):
        """Embeds a PIL picture: as PNG, or as JPEG when a quality is given."""
        encoded = io.BytesIO()
        if quality is None:
            picture.save(encoded, "PNG", optimize=True)
        else:
            picture.convert("RGB").save(encoded, "JPEG", quality=quality, subsampling=0)
        mime_type = "image/png" if quality is None else "image/jpeg"
        image = self._add("images", {"bufferView": self._view(encoded.getvalue()), "mimeType": mime_type})
        wrap = _REPEAT if repeat else _CLAMP
        sampler = self._add("samplers", {"magFilter": _LINEAR, "minFilter": _TRILINEAR, "wrapS": wrap, "wrapT": wrap})
        return self._add("textures", {"source": image, "sampler": sampler})

    def material(self, name, color=(1, 1, 1, 1), texture=None, roughness=1.0, alpha=None, double_sided=False,
                 unlit=False, extras=None):
        """`texture` is an index from `texture()` or a resource name; `alpha` is "MASK" or "BLEND"."""
        surface = {"baseColorFactor": [float(c) for c in (*color, 1)[:4]], "metallicFactor": 0,
                   "roughnessFactor": roughness}
        material = {"name": name, "pbrMetallicRoughness": surface}
        extras = dict(extras or {})
        if isinstance(texture, str):
            extras["texture"] = texture
        elif texture is not None:
            surface["baseColorTexture"] = {"index": texture}
        if alpha:
            material["alphaMode"] = alpha
        if double_sided:
            material["doubleSided"] = True
        if unlit:
            material["extensions"] = {"KHR_materials_unlit": {}}
            self.document["extensionsUsed"] = ["KHR_materials_unlit"]
        if extras:
            material["extras"] = extras
        return self._add("materials", material)

    def primitive(self, positions, triangles=None, material=None, normals=None, uvs=None, colors=None, joints=None,
                  weights=None, extras=None):
        """Returns a primitive for `mesh()`. Without triangles it is made of points."""
        attributes = {"POSITION": self._accessor(_mirrored("translation", positions), _VERTEX_BUFFER, bounds=True)}
        if normals is not None:
            normals = np.asarray(normals, float)
            normals = normals / np.maximum(np.linalg.norm(normals, axis=1, keepdims=True), 1e-12)
            attributes["NORMAL"] = self._accessor(_mirrored("translation", normals), _VERTEX_BUFFER)
        for name, values, dtype in (("TEXCOORD_0", uvs, np.float32), ("COLOR_0", colors, np.float32),
                                    ("JOINTS_0", joints, np.uint8), ("WEIGHTS_0", weights, np.float32)):
            if values is not None:
                attributes[name] = self._accessor(np.asarray(values, dtype), _VERTEX_BUFFER)
        primitive = {"attributes": attributes, "mode": POINTS if triangles is None else TRIANGLES}
        if triangles is not None:
            index_type = np.uint16 if len(positions) < 0xFFFF else np.uint32
            rewound = np.asarray(triangles, index_type).reshape(-1, 3)[:, (0, 2, 1)]
            primitive["indices"] = self._accessor(rewound.reshape(-1), _INDEX_BUFFER)
        if material is not None:
            primitive["material"] = material
        if extras:
            primitive["extras"] = extras
        return primitive

    def mesh(self, name, primitives):
        return self._add("meshes", {"name": name, "primitives": list(primitives)})

    def node(self, name, parent=None, translation=None, rotation=None, scale=None, mesh=None, skin=None, extras=None):
        node = {"name": name}
        for kind, values in (("translation", translation), ("rotation", rotation), ("scale", scale)):
            if values is not None:
                node[kind] = [round(float(v), 6) + 0.0 for v in _mirrored(kind, values)]
        node.update({key: value for key, value in (("mesh", mesh), ("skin", skin), ("extras", extras))
                     if value is not None})
        index = self._add("nodes", node)
        if parent is not None:
            self.document["nodes"][parent].setdefault("children", []).append(index)
        return index

    def skin(self, joints, bind_matrices):
        """`joints` are node indices; `bind_matrices` their 4x4 model-space matrices (translation in column 3)."""
        inverses = _MIRROR_MATRIX @ np.linalg.inv(np.asarray(bind_matrices, float)) @ _MIRROR_MATRIX
        columns_first = inverses.transpose(0, 2, 1).reshape(-1, 16).astype(np.float32)
        return self._add("skins", {"joints": list(joints), "inverseBindMatrices": self._accessor(columns_first)})

    def animation(self, name, channels, extras=None):
        """Each channel is (node, "translation" | "rotation" | "scale", times, values), with linear keys."""
        animation = {"name": name, "samplers": [], "channels": []}
        time_accessors = {}
        for node, kind, times, values in channels:
            times = np.asarray(times, np.float32)
            if times.tobytes() not in time_accessors:
                time_accessors[times.tobytes()] = self._accessor(times, bounds=True)
            animation["channels"].append({"sampler": len(animation["samplers"]),
                                          "target": {"node": node, "path": kind}})
            animation["samplers"].append({"input": time_accessors[times.tobytes()],
                                          "output": self._accessor(_mirrored(kind, values))})
        if extras:
            animation["extras"] = extras
        return self._add("animations", animation)

    def save(self, path):
        nodes = self.document.get("nodes", [])
        children = {child for node in nodes for child in node.get("children", [])}
        self.document["scenes"] = [{"nodes": [i for i in range(len(nodes)) if i not in children]}]
        self.document["scene"] = 0
        self._align()
        self.document["buffers"] = [{"byteLength": len(self._binary)}]
        text = json.dumps(self.document, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self._binary), b"BIN\0") + self._binary
        Path(path).parent.mkdir(parents=True, exist_ok=True)
        Path(path).write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)

    def _add(self, table, entry):
        self.document.setdefault(table, []).append(entry)
        return len(self.document[table]) - 1

    def _align(self):
        self._binary += b"\0" * (-len(self._binary) % 4)

    def _view(self, data, target=None):
        self._align()
        view = {"buffer": 0, "byteOffset": len(self._binary), "byteLength": len(data)}
        if target:
            view["target"] = target
        self._binary += data
        return self._add("bufferViews", view)

    def _accessor(self, array, target=None, bounds=False):
        rows = np.ascontiguousarray(array).reshape(len(array), -1)
        if rows.dtype == np.float32:
            rows = np.where(np.abs(rows) < _ZERO, np.float32(0), rows)
        accessor = {"bufferView": self._view(rows.tobytes(), target), "count": len(rows),
                    "componentType": _COMPONENT_TYPES[rows.dtype.name], "type": _ELEMENT_TYPES[rows.shape[1]]}
        if bounds:
            accessor["min"] = rows.min(axis=0).tolist()
            accessor["max"] = rows.max(axis=0).tolist()
        return self._add("accessors", accessor)
