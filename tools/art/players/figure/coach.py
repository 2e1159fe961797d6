"""The coach: cap, headset, polo shirt, whistle and slacks, on the players' skeleton and with his own clips."""

import numpy as np

import atlas
import skeleton
from common.gltf import Gltf
from figure import arms, head, legs
from figure.builds import Build
from figure.export import Shade, primitive
from figure.surface import Profile, ellipsoid, flat, in_region, join, sheet, tube
from figure.trunk import bind_to_trunk
from motion.gestures import coach_clips
from motion.library import add_clips
from paint import coach_textures
from skeleton import HEAD_CENTRE, on_arm

_BUILD = Build("Coach", pads=1, waist=1.1, belly=0.02, arms=0.95, legs=1.0, muscle=0.5)
_NAVY, _GOLD, _BLACK, _STEEL = (flat(atlas.SWATCHES[name]) for name in ("glove", "trim", "padding", "mask"))

_TRUNK = Profile([(1.762, 0.072, 0.058, 0.075, -0.008), (1.735, 0.105, 0.075, 0.092, -0.008),
                  (1.69, 0.20, 0.098, 0.108, -0.005), (1.64, 0.248, 0.122, 0.122, 0), (1.53, 0.228, 0.152, 0.135, 0),
                  (1.42, 0.212, 0.154, 0.128, 0), (1.30, 0.204, 0.166, 0.122, 0), (1.21, 0.204, 0.166, 0.126, 0),
                  (1.17, 0.196, 0.150, 0.126, 0), (1.11, 0.16, 0.11, 0.10, 0)], squareness=2.4)


def _on_chest(x, y, lift=0.006):
    return (x, y, float(_TRUNK.depth(x, y, 1)) + lift)


def _shirt():
    sleeve = Profile([(y, r, r * 1.12, r * 1.12, 0) for y, r in (
        (0.075, 0), (0.065, 0.04), (0.035, 0.07), (-0.02, 0.084), (-0.1, 0.082), (-0.19, 0.078), (-0.194, 0.05))])
    sleeves = sleeve.loft(16, atlas.SLEEVE, sleeve.rows(1), atlas.SLEEVE_SPAN).bound_along(
        {0.06: {"RightShoulder": 0.6, "RightUpperArm": 0.4}, -0.05: "RightUpperArm"})
    fold = [(0, 1.795, -0.078), (0.052, 1.792, -0.06), (0.08, 1.782, -0.005), (0.064, 1.76, 0.052),
            (0.012, 1.715, 0.092)]
    tips = [(0, 1.74, -0.106), (0.078, 1.738, -0.084), (0.122, 1.73, -0.005), (0.104, 1.708, 0.074),
            (0.062, 1.668, 0.12)]
    collar = sheet(np.array([np.array(fold) * (0.85, 0.99, 0.85), fold, tips]), in_region(_GOLD, 0, 0), (0, 1.65, 0))
    cord = [(0.09, 1.715, 0.07), _on_chest(0.06, 1.63), _on_chest(0.03, 1.54), _on_chest(0, 1.47)]
    whistle = tube([_on_chest(0, 1.475, 0.012), _on_chest(0, 1.425, 0.016)], (0.001, 0.009, 0.009, 0.016, 0.015, 0.001),
                   _STEEL, 5, 8, up=(1, 0, 0))
    return join([bind_to_trunk(_TRUNK.loft(28, atlas.JERSEY, _TRUNK.rows(1), atlas.JERSEY_SPAN)),
                 sleeves.moved(lambda points: on_arm(1, points)).with_mirror(), collar.bound_to("Collar").with_mirror(),
                 bind_to_trunk(tube(cord, 0.0035, _STEEL, 8, up=(0, 0, 1))).with_mirror(), bind_to_trunk(whistle)])


def _slacks():
    profile = Profile([(y, r, r * 1.12, r * 1.12, 0) for y, r in (
        (1.17, 0.11), (1.1, 0.11), (1.03, 0.11), (0.96, 0.113), (0.88, 0.112), (0.74, 0.1), (0.62, 0.086),
        (0.52, 0.081),
        (0.38, 0.079), (0.2, 0.068), (0.115, 0.07), (0.11, 0.03))])
    return legs.trouser_legs(_BUILD, profile, profile.heights, 16, span=(1.17, 0.1))


def _cap():
    crown = Profile([(0.146, 0, 0, 0, -0.005), (0.139, 0.045, 0.06, 0.05, -0.005), (0.118, 0.076, 0.096, 0.086, -0.005),
                     (0.08, 0.092, 0.11, 0.106, -0.005), (0.04, 0.097, 0.114, 0.113, -0.005)], squareness=2.2)
    angle, out = np.meshgrid(np.radians(np.linspace(-78, 78, 15)), np.linspace(0, 1, 4))
    x, z = 0.096 * np.sin(angle), (0.106 + 0.088 * out * np.cos(angle) ** 0.2) * np.cos(angle) ** 0.8 - 0.005
    peak = np.stack([x, 0.052 + 0.006 * out - 1.9 * x * x * (0.6 + 0.6 * out), z], -1)
    return [crown.loft(28, atlas.HELMET, crown.rows(1)), sheet(peak, in_region(_GOLD, 0, 0), (0, -1, 0)),
            sheet(peak - (0, 0.005, 0), in_region(_NAVY, 0, 0), (0, 1, 0))]


def _headset():
    band = [(-0.108, 0.01, 0), (-0.1, 0.085, 0), (-0.058, 0.14, 0), (0, 0.154, 0), (0.058, 0.14, 0), (0.1, 0.085, 0),
            (0.098, 0.035, 0)]
    boom = [(-0.112, -0.03, 0.01), (-0.1, -0.07, 0.075), (-0.05, -0.09, 0.125)]
    return [tube(band, 0.004, _BLACK, 16, up=(0, 0, 1), width=3), tube(boom, 0.0035, _BLACK, 6),
            ellipsoid((-0.1, -0.015, 0), (0.024, 0.045, 0.038), _BLACK, 12, 8),
            ellipsoid(boom[-1], (0.016, 0.011, 0.011), _BLACK)]


def save(path):
    def on_head(pieces):
        return join(pieces).moved(lambda points: points + HEAD_CENTRE).bound_to("Head")

    ear = ellipsoid((0.088, -0.015, -0.004), (0.011, 0.03, 0.018), atlas.PLAIN_SKIN)
    clothes = join([_shirt(), _slacks(), legs.shoes(True), on_head(_cap() + _headset())])
    bare = join([head.whole_head(), head.neck(0.98, 16), on_head([ear]), arms.arms(_BUILD, True),
                 arms.hands(_BUILD, True, atlas.PLAIN_SKIN)])
    gltf, shade = Gltf(), Shade([clothes, bare])
    nodes = skeleton.add_nodes(gltf)
    pieces = (("Clothes", clothes, coach_textures.clothes(), 0.9), ("Skin", bare, coach_textures.skin(), 0.6))
    mesh = gltf.mesh("Body", [
        primitive(gltf, surface, gltf.material(name, texture=gltf.texture(picture, quality=90), roughness=rough), shade)
        for name, surface, picture, rough in pieces])
    gltf.node("Body", mesh=mesh, skin=skeleton.add_skin(gltf, nodes))
    add_clips(gltf, nodes, coach_clips())
    gltf.save(path)
