"""Paints a floodlit stadium at night from any point of view. Units are yards: x across, y up, z along the field."""

import math
from functools import cache

import numpy as np
from PIL import Image, ImageDraw, ImageFilter
from scipy import ndimage

import pictures

TEXELS_PER_YARD = 20
GROUND = (90, 160)
HALF_WIDTH = 26.67
# Each tier: how far out and how high its front row lies, and its rows.
TIERS = ((0, 2, 22), (19, 17, 20))
ROW_DEPTH, ROW_RISE = 0.85, 0.58
ROOF = (35, 33)
SHIRTS = np.array([(24, 36, 78), (34, 52, 110), (200, 156, 80), (190, 196, 214), (16, 20, 36), (110, 40, 44)])
SHIRT_SHARES = (0.3, 0.22, 0.14, 0.12, 0.18, 0.04)


class Camera:
    def __init__(self, size, eye, target, field_of_view):
        self.size, self.eye = size, np.array(eye, float)
        forward = np.array(target) - self.eye
        forward /= np.linalg.norm(forward)
        right = np.cross((0, 1, 0), forward)
        right /= np.linalg.norm(right)
        self.axes = np.array([right, np.cross(forward, right), forward])
        self.focal = size[0] / 2 / math.tan(math.radians(field_of_view / 2))

    def project(self, points):
        """Picture x and y of the points, and pixels per yard there, which is 0 behind the camera."""
        local = (np.asarray(points, float) - self.eye) @ self.axes.T
        scale = self.focal / np.maximum(local[..., 2], 0.5) * (local[..., 2] > 0.5)
        return self.size[0] / 2 + local[..., 0] * scale, self.size[1] / 2 - local[..., 1] * scale, scale

    def rays(self):
        x, y = np.meshgrid(*(np.arange(n, dtype=np.float32) - n / 2 for n in self.size))
        return np.stack([x / self.focal, -y / self.focal, np.ones_like(x)], -1) @ self.axes.astype(np.float32)


@cache
def _turf():
    turf = Image.new("RGB", tuple(n * TEXELS_PER_YARD for n in GROUND), (24, 74, 40))
    pen, chalk = ImageDraw.Draw(turf), (226, 234, 226)

    def texel(x, z):
        return round((x + GROUND[0] / 2) * TEXELS_PER_YARD), round((z + GROUND[1] / 2) * TEXELS_PER_YARD)

    def paint(x, z, width, length, colour):
        pen.rectangle((*texel(x - width / 2, z - length / 2), *texel(x + width / 2, z + length / 2)), colour)

    paint(0, 0, 2 * HALF_WIDTH + 3, 123, chalk)
    paint(0, 0, 2 * HALF_WIDTH, 120, (22, 36, 80))
    for z in range(-50, 50, 5):
        paint(0, z + 2.5, 2 * HALF_WIDTH, 5, (44, 120, 52) if z % 10 else (35, 102, 45))
    for z in range(-50, 51):
        for x, width in [(0, 2 * HALF_WIDTH)] if z % 5 == 0 else [(x, 0.7) for x in (-26, -3.1, 3.1, 26)]:
            paint(x, z, width, 0.1, chalk)
    for z in range(-40, 41, 10):
        number = pictures.lettering(str(50 - abs(z)), "Bebas Neue:bold", 3 * TEXELS_PER_YARD, chalk, 0.25)
        number = pictures.fitted(number, (3 * TEXELS_PER_YARD,) * 2).transpose(Image.FLIP_TOP_BOTTOM)
        for side in (-1, 1):
            turned = number.rotate(-90 * side)
            turf.paste(turned, texel(side * 15 - 1.5, z - 1.5), turned)
    grain = np.random.default_rng(1).normal(1, 0.07, (turf.height, turf.width, 1))
    return (np.asarray(turf) * grain).astype(np.float32)


def _ground_and_sky(camera):
    rays = camera.rays()
    reach = camera.eye[1] / np.maximum(-rays[..., 1], 1e-4)
    x, z = (camera.eye[axis] + rays[..., axis] * reach for axis in (0, 2))
    texels = [(z + GROUND[1] / 2) * TEXELS_PER_YARD, (x + GROUND[0] / 2) * TEXELS_PER_YARD]
    turf = np.stack([ndimage.map_coordinates(_turf()[..., c], texels, order=1, mode="nearest") for c in range(3)], -1)
    turf *= (0.5 + 0.6 * np.exp(-((x / 30) ** 2) - (z / 70) ** 2))[..., None]
    clouds = Image.fromarray(np.random.default_rng(2).random((14, 7), np.float32)).resize(camera.size, Image.BICUBIC)
    haze = np.exp(-np.maximum(rays[..., 1], 0) * 3.2) * (0.85 + 0.3 * np.asarray(clouds))
    sky = np.float32((2, 4, 14)) + haze[..., None] * np.float32((22, 40, 92))
    return Image.fromarray(np.where(rays[..., 1:2] < 0, turf, sky).clip(0, 255).astype(np.uint8))


def _ring(angles, out, height):
    """Points of the rounded rectangle that the stands follow."""
    x, z = (np.sign(v) * np.abs(v) ** 0.5 for v in (np.cos(angles), np.sin(angles)))
    return np.stack([x * (37 + out), np.zeros_like(x) + height, z * (72 + out)], -1)


@cache
def _even_angles(count):
    """Angles that space `count` points evenly along the stands."""
    angles = np.linspace(0, 2 * np.pi, 20001)
    walked = np.r_[0, np.linalg.norm(np.diff(_ring(angles, 15, 0), axis=0), axis=1).cumsum()]
    return np.interp(np.linspace(0, walked[-1], count), walked, angles)


def _band(pen, camera, lower, upper, colours):
    """Fills the strip between two rings, each given as (out, height), with colours that take turns."""
    angles = _even_angles(361)
    (x0, y0, seen0), (x1, y1, seen1) = (camera.project(_ring(angles, *ring)) for ring in (lower, upper))
    for i in range(len(angles) - 1):
        if min(*seen0[i : i + 2], *seen1[i : i + 2]) > 0:
            corners = [(x0[i], y0[i]), (x0[i + 1], y0[i + 1]), (x1[i + 1], y1[i + 1]), (x1[i], y1[i])]
            pen.polygon(corners, colours[i % len(colours)])


def _crowd(pen, camera, random, out, height, light):
    seats = _even_angles(860)[np.arange(860) % 24 > 1]
    places = _ring(seats, out, height) + random.normal(0, 0.1, (len(seats), 3))
    shirts = SHIRTS[random.choice(len(SHIRTS), len(seats), p=SHIRT_SHARES)] * light
    for x, y, yard, shirt, tan in zip(*camera.project(places), shirts, random.uniform(0.35, 1, len(seats))):
        if yard and 0 < x < camera.size[0]:
            pen.ellipse((x - 0.26 * yard, y - 0.7 * yard, x + 0.26 * yard, y + 0.2 * yard), tuple(shirt.astype(int)))
            skin = tuple(int(c * tan * light) for c in (214, 160, 128))
            pen.ellipse((x - 0.12 * yard, y - 0.92 * yard, x + 0.12 * yard, y - 0.64 * yard), skin)


def _stands(picture, lights, camera):
    pen, lit, random = ImageDraw.Draw(picture), ImageDraw.Draw(lights), np.random.default_rng(3)
    _band(pen, camera, (37, 26), ROOF, [(7, 10, 22)] * 5 + [(16, 22, 42)])
    for out, height, rows in reversed(TIERS):
        _band(pen, camera, (out, height - 2), (out + rows * ROW_DEPTH, height + rows * ROW_RISE + 1), [(10, 14, 30)])
        for row in reversed(range(rows)):
            level = height + row * ROW_RISE
            _crowd(pen, camera, random, out + row * ROW_DEPTH, level, 0.72 - level / 70)
        _band(pen, camera, (out, height - 2), (out, height), [(12, 20, 48)])
        _band(lit, camera, (out, height - 1.3), (out, height - 0.6), [(190, 140, 62)] * 7 + [(30, 60, 150)] * 3)
    flashes = _ring(random.uniform(0, 2 * np.pi, 260), out := random.uniform(1, 34, 260), 3 + out * 0.7)
    for x, y, yard in zip(*camera.project(flashes)):
        lit.ellipse((x - 0.11 * yard, y - 0.11 * yard, x + 0.11 * yard, y + 0.11 * yard), (230, 236, 255))


def _floodlights(lights, beams, camera):
    lit, angles = ImageDraw.Draw(lights), _even_angles(481)
    for first in range(8, 480, 24):
        for row in range(3):
            for x, y, yard in zip(*camera.project(_ring(angles[first : first + 8], ROOF[0] - 1, ROOF[1] + row * 1.2))):
                lit.ellipse((x - 0.5 * yard, y - 0.5 * yard, x + 0.5 * yard, y + 0.5 * yard), (255, 250, 238))
        bank = _ring(angles[[first, first + 7]], ROOF[0] - 1, ROOF[1] + 1)
        spread = (bank[1] - bank[0]) * 1.3
        x, y, seen = camera.project([*bank, bank[1] * (0.4, 0, 0.5) + spread, bank[0] * (0.4, 0, 0.5) - spread])
        if seen.all():
            ImageDraw.Draw(beams, "RGBA").polygon(list(zip(x, y)), (170, 195, 255, 15))


def _goal_post(picture, camera):
    for bar in ([(0, 0), (0, 3.3)], [(-3.1, 14), (-3.1, 3.3), (3.1, 3.3), (3.1, 14)]):
        x, y, yard = camera.project([(across, up, 60) for across, up in bar])
        ImageDraw.Draw(picture).line(list(zip(x, y)), (250, 208, 60), round(yard[0] * 0.24), "curve")


def _blurred(picture, share):
    return np.asarray(picture.filter(ImageFilter.GaussianBlur(picture.width * share)), np.float32)


def paint(camera):
    """The view through the camera. It is painted at twice the size and reduced, which smooths every edge."""
    fine = Camera(tuple(2 * n for n in camera.size), camera.eye, camera.eye + camera.axes[2], 90)
    fine.focal = 2 * camera.focal
    picture, lights, beams = _ground_and_sky(fine), Image.new("RGB", fine.size), Image.new("RGB", fine.size)
    _stands(picture, lights, fine)
    _floodlights(lights, beams, fine)
    _goal_post(picture, fine)
    picture, lights, beams = picture.reduce(2), lights.reduce(2), beams.reduce(2)
    bloom = (
        _blurred(lights, 0.004) * 0.9
        + _blurred(lights, 0.016) * (1.2, 1.35, 1.7)
        + _blurred(lights, 0.06) * (1, 1.4, 2.4)
    )
    total = np.asarray(picture, np.float32) + np.asarray(lights) + bloom + _blurred(beams, 0.008)
    return Image.fromarray(total.clip(0, 255).astype(np.uint8))
