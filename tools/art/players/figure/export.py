"""Turns surfaces into glTF primitives, with the light that reaches each point baked into its colour."""

import numpy as np

from figure.surface import join

_DARKEST = 0.42
_SHADE_REACH = 0.22


class Shade:
    """Ambient occlusion, each triangle of the figure being a small disc that hides some sky."""

    def __init__(self, surfaces):
        whole = join(surfaces)
        self._centres = whole.points[whole.triangles].mean(1).astype(np.float32)
        self._areas = whole.face_areas().astype(np.float32)

    def light(self, points, normals):
        chunks = np.array_split(np.hstack([points + normals * 0.006, normals]).astype(np.float32),
                                len(points) // 200 + 1)
        hidden = np.concatenate([self._hidden(chunk[:, :3], chunk[:, 3:]) for chunk in chunks])
        return 1 - (1 - _DARKEST) * np.clip(hidden, 0, 1)

    def _hidden(self, points, normals):
        to = self._centres[None] - points[:, None]
        distance = np.linalg.norm(to, axis=-1) + 1e-6
        seen_area = np.maximum(-np.einsum("ptk,tk->pt", to, self._areas), 0) / distance
        elevation = np.maximum(np.einsum("ptk,pk->pt", to, normals), 0) / distance
        fading = np.exp(-(distance / _SHADE_REACH) ** 2)
        return (fading * seen_area * elevation / (np.pi * distance ** 2 + seen_area)).sum(1) * 1.25


def primitive(gltf, surface, material, shade=None, slot=None, u_scale=1.0):
    used, triangles = np.unique(surface.triangles, return_inverse=True)
    points, normals = surface.points[used], surface.normals()[used]
    extra = {}
    if surface.weights is not None:
        joints = np.argsort(-surface.weights[used], axis=1, kind="stable")[:, :4]
        weights = np.take_along_axis(surface.weights[used], joints, 1)
        extra = {"joints": joints * (weights > 0), "weights": weights / weights.sum(1, keepdims=True)}
    if shade:
        light = shade.light(points, normals)
        shine = light ** 2 * (1 if surface.shine is None else surface.shine[used])
        extra["colors"] = np.column_stack([light, light, light, shine])
    return gltf.primitive(points, triangles.reshape(-1, 3), material, normals, surface.uvs[used] * (u_scale, 1),
                          extras=None if slot is None else {"slot": slot}, **extra)
