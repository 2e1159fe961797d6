"""Skin textures, each with a face, and the normal map that they share."""

import numpy as np
from PIL import Image
from scipy.ndimage import gaussian_filter

import atlas
from figure.head import face_u
from paint.canvas import Canvas, mix, spot

TONES = ((84, 54, 40), (116, 76, 52), (152, 104, 72), (192, 140, 102), (222, 170, 134), (236, 190, 160))
_SIZE = 512
_EYE = face_u(23) - 0.5


def _eye(brush, side, tone, hair):
    u = 0.5 + side * _EYE
    brush.oval(u, 0.0005, 0.060, 0.0082, mix(tone, (20, 12, 10), 0.75))
    brush.oval(u, -0.0015, 0.054, 0.0062, (228, 222, 214))
    brush.oval(u - side * 0.003, -0.0005, 0.025, 0.0066, (66, 42, 26))
    brush.oval(u - side * 0.003, -0.0005, 0.012, 0.0032, (8, 8, 8))
    brush.oval(u + 0.006, 0.002, 0.005, 0.0013, (255, 255, 255))
    brush.polygon([(u - side * 0.075, 0.012), (u + side * 0.03, 0.018), (u + side * 0.09, 0.015),
                   (u + side * 0.035, 0.025), (u - side * 0.072, 0.020)], hair)


def _face_shading(u, y):
    away = np.abs(u - 0.5)
    return (1 - 0.22 * spot(away, y, _EYE, 0.003, 0.09, 0.014) - 0.45 * spot(away, y, 0.03, -0.049, 0.025, 0.004)
            - 0.12 * spot(away, y, 0.075, -0.04, 0.02, 0.014) - 0.14 * spot(away, y, 0, -0.094, 0.08, 0.005)
            - 0.14 * spot(away, y, 0.1, -0.11, 0.3, 0.035) + 0.08 * spot(away, y, 0, -0.025, 0.025, 0.02))


def paint_face(brush, tone, hair):
    brush.shade(_face_shading)
    for side in (-1, 1):
        _eye(brush, side, tone, hair)
    lips = mix(mix(tone, (150, 60, 60), 0.35), (0, 0, 0), 0.15)
    brush.oval(0.5, -0.0765, 0.095, 0.0085, lips)
    brush.oval(0.5, -0.0755, 0.108, 0.0014, mix(lips, (0, 0, 0), 0.65))


def skin(tone):
    canvas = Canvas(_SIZE, tone)
    with canvas.region(atlas.FACE, tone, atlas.HEAD_SPAN) as brush:
        paint_face(brush, tone, (30, 22, 18))
        for side in (-1, 1):  # grease against the glare
            brush.box(0.5 + side * 0.09, 0.5 + side * 0.22, -0.016, -0.026, (18, 16, 16))
    with canvas.region(atlas.ARM, tone) as brush:
        brush.shade(lambda u, v: 1 - 0.16 * spot(u, v, 0.5, 0.2, 0.05, 0.16) - 0.14 * spot(u, v, 0.25, 0.4, 0.14, 0.04)
                    + 0.07 * spot(u, v, 0.25, 0.2, 0.1, 0.1) - 0.1 * spot(u, v, 0.52, 0.62, 0.04, 0.16))
    return canvas.finished()


def bump_map():
    """Fine pores, as a tangent-space normal map that tiles."""
    height = gaussian_filter(np.random.default_rng(5).normal(size=(128, 128)), 1.0, mode="wrap") * 0.25
    slopes = [np.roll(height, 1, axis) - np.roll(height, -1, axis) for axis in (1, 0)]
    normals = np.stack([*slopes, np.ones_like(height)], -1)
    normals /= np.linalg.norm(normals, axis=-1, keepdims=True)
    return Image.fromarray(np.round(normals * 127.5 + 127.5).astype("u1"))
