"""A pose, as the handles that an animator would drag. Lengths are yards and angles degrees.

root            x, z and yaw of the whole figure: the clip's root motion
hips, pelvis    place and (pitch, yaw, roll) under the root; pitch leans forward, yaw turns right, roll tips left
chest           (pitch, yaw, roll) added along the spine
head            (pitch, yaw, roll) under the root, so that the eyes hold their aim whatever the body does
lfoot, rfoot    x, y, z of the ball of the foot under the root, then its pitch (heel up), yaw and roll
lhand, rhand    the wrist, where it would be if the chest stood upright; x counts outward on both sides
lelbow, lpalm   the ways the elbow and the palm point, in the same space (and relbow, rpalm)
lgrip, rgrip    0 for a flat hand, 1 for a fist
ball            the held ball's turn from across the fingers to along them, and its slide toward the elbow
"""

import numpy as np
from scipy.spatial.transform import Rotation

from skeleton import OFFSET, REST

SPINE = ("Waist", "Spine", "Chest")
UPPER_BODY = ("chest", "head", "ball", *(side + part for side in "lr" for part in ("hand", "elbow", "palm", "grip")))
_BOTH_SIDES = {"hands": "hand", "elbows": "elbow", "palms": "palm", "grips": "grip"}
_MIRROR = {"root": (-1, 1, -1), "hips": (-1, 1, 1), "pelvis": (1, -1, -1), "chest": (1, -1, -1), "head": (1, -1, -1),
           "lfoot": (-1, 1, 1, 1, -1, -1), "rfoot": (-1, 1, 1, 1, -1, -1)}


def turn(angles):
    """The rotation for (pitch, yaw, roll)."""
    return Rotation.from_euler("YXZ", np.asarray(angles, float)[..., (1, 0, 2)], degrees=True)


def mirrored(channels):
    """Swaps left and right, in one pose or in all frames of a clip."""
    other = {"l": "r", "r": "l"}
    return {(name if name == "root" else other.get(name[0], name[0]) + name[1:]): value * _MIRROR.get(name, 1)
            for name, value in channels.items()}


def chest_frame(channels):
    """The place and the rotation of the Chest joint under the root."""
    place, rotation, bend = channels["hips"], turn(channels["pelvis"]), turn(channels["chest"] / len(SPINE))
    for joint in SPINE:
        place, rotation = place + rotation.apply(OFFSET[joint]), rotation * bend
    return place, rotation


class Pose(dict):
    def but(self, **changes):
        """A copy with some handles moved. A short value is padded with zeros; `hands` and the like set both sides."""
        pose = Pose(self)
        for name, value in changes.items():
            for channel in ([side + _BOTH_SIDES[name] for side in "lr"] if name in _BOTH_SIDES else [name]):
                value = np.atleast_1d(np.array(value, float))
                pose[channel] = np.pad(value, (0, len(self[channel]) - len(value)))
        return pose

    def plus(self, **offsets):
        padded = self.but(**offsets)
        return Pose({name: value if padded[name] is value else value + padded[name] for name, value in self.items()})

    def at(self, x, z, yaw=0):
        return self.but(root=(x, z, yaw))

    def feet(self, x, z, yaw=10, pitch=0, stagger=0):
        """Both feet `x` from the middle; with a stagger the right one is that much farther back."""
        return self.but(lfoot=(-x, 0, z, pitch, -yaw), rfoot=(x, 0, z - stagger, pitch + stagger * 70, yaw))

    def reaching(self, left=None, right=None, palms=None):
        """Puts wrists at points under the root. `palms` is a direction there too, with x outward."""
        place, rotation = chest_frame(self)
        pose = Pose(self)
        for side, outward, point in (("l", (-1, 1, 1), left), ("r", (1, 1, 1), right)):
            if point is not None:
                pose[side + "hand"] = (rotation.inv().apply(np.array(point) - place) + REST["Chest"]) * outward
                if palms is not None:
                    pose[side + "palm"] = rotation.inv().apply(np.array(palms, float) * outward) * outward
        return pose

    def both_reaching(self, point, palms=None):
        return self.reaching((-point[0], *point[1:]), point, palms)

    def mirrored(self):
        return Pose(mirrored(self))


_SIZES = {"root": 3, "hips": 3, "pelvis": 3, "chest": 3, "head": 3, "ball": 2, "lfoot": 6, "rfoot": 6, "lgrip": 1,
          "rgrip": 1, **{side + part: 3 for side in "lr" for part in ("hand", "elbow", "palm")}}

STANDING = Pose({name: np.zeros(size) for name, size in _SIZES.items()}).but(
    hips=(0, 1.062, 0), pelvis=(3,), hands=(0.345, 1.005, 0.07), elbows=(0.5, -0.3, -1), palms=(-1, 0, -0.25),
    grips=0.4).feet(0.2, 0.13, yaw=13)
