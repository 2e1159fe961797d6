"""The ball: its long axis is z and its laces are on top."""

import numpy as np
from PIL import Image, ImageDraw
from scipy.ndimage import gaussian_filter

from common.gltf import Gltf
from figure.export import primitive
from figure.surface import sheet

_HALF_LENGTH, _RADIUS = 0.165, 0.095
_SIZE = 256


def _leather():
    """u runs round the ball with the laces in the middle, v from tip to tip."""
    pebbles = gaussian_filter(np.random.default_rng(3).normal(size=(_SIZE * 2, _SIZE * 2)), 1.2)
    picture = Image.fromarray(np.clip(np.array([142, 66, 34]) * (1 + 0.25 * pebbles[..., None]), 0, 255).astype("u1"))
    draw, side, white = ImageDraw.Draw(picture), _SIZE * 2, (240, 236, 226)
    for v in (0.2, 0.8):
        draw.rectangle([side * 0.25, side * (v - 0.03), side * 0.75, side * (v + 0.03)], fill=white)
    for seam in range(5):
        draw.line([side * seam / 4, 0, side * seam / 4, side], fill=(70, 30, 16), width=4)
    draw.line([side / 2, side * 0.32, side / 2, side * 0.68], fill=white, width=9)
    for v in np.linspace(0.35, 0.65, 8):
        draw.line([side * 0.465, side * v, side * 0.535, side * v], fill=white, width=8)
    return picture.resize((_SIZE, _SIZE), Image.LANCZOS)


def save(path):
    along = np.sin(np.linspace(-1, 1, 13) * np.pi / 2 * 0.8)
    along, u = np.meshgrid(along / along[-1], np.linspace(0, 1, 15), indexing="ij")
    radius, angle = _RADIUS * np.maximum(1 - along ** 2, 0) ** 0.72, (u - 0.5) * 2 * np.pi
    points = np.stack([radius * np.sin(angle), radius * np.cos(angle), along * _HALF_LENGTH], -1)
    gltf = Gltf()
    leather = gltf.material("Leather", texture=gltf.texture(_leather(), quality=90), roughness=0.55)
    surface = sheet(points, np.stack([u, along / 2 + 0.5], -1))
    gltf.node("BallMesh", mesh=gltf.mesh("Ball", [primitive(gltf, surface, leather)]))
    gltf.save(path)
