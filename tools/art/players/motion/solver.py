"""Turns the handles of all frames of a clip into joint rotations, with inverse kinematics for arms and legs."""

import numpy as np
from scipy.spatial.transform import Rotation

import skeleton
from figure.surface import smoothstep, unit
from motion.pose import SPINE, chest_frame, turn
from skeleton import OFFSET, PARENT, REST

_STRAIGHTEST = 0.997  # a limb never quite locks, which would make its joint snap
_LEG_REACH = (skeleton.THIGH + skeleton.SHIN) * 0.985
_MOST_HEEL_LIFT = 55
_X = np.array([1.0, 0, 0])


def _about(axis, degrees):
    return Rotation.from_rotvec(np.radians(np.reshape(degrees, (-1, 1))) * axis)


def _aimed(down, x_axis):
    """The rotation that lays a hanging bone along `down`, with its x axis as near `x_axis` as can be."""
    y = -unit(down)
    z = unit(np.cross(x_axis, y))
    return Rotation.from_matrix(np.stack([np.cross(y, z), y, z], -1))


def _two_bones(start, end, upper, lower, pole):
    """The directions of both bones, with the joint between them bent toward the pole, and the hinge's axis."""
    line = unit(end - start)
    length = np.clip(np.linalg.norm(end - start, axis=1, keepdims=True), 0.12, (upper + lower) * _STRAIGHTEST)
    aside = unit(pole - line * np.sum(pole * line, axis=1, keepdims=True))
    along = (upper ** 2 - lower ** 2 + length ** 2) / (2 * length)
    joint = line * along + aside * np.sqrt(np.maximum(upper ** 2 - along ** 2, 0))
    return unit(joint), unit(line * length - joint), np.cross(aside, line)


def _ankle(foot, pitch):
    """A foot pivots on its ball when the heel is up, and on its heel when the toes are."""
    rotation = turn(np.column_stack([pitch, foot[:, 4:]]))
    sole_length = skeleton.TOE_FROM_ANKLE[2] + skeleton.HEEL_BEHIND_ANKLE
    lift = REST["RightToes"][1] + sole_length * np.sin(np.radians(np.clip(-pitch, 0, 90)))
    return foot[:, :3] + lift[:, None] * (0, 1, 0) - rotation.apply(skeleton.TOE_FROM_ANKLE), rotation


def _leg(world, name, foot, hips):
    hip = hips + world["Hips"].apply(OFFSET[name + "UpperLeg"])
    pitch = foot[:, 3].copy()
    for _ in range(_MOST_HEEL_LIFT):  # a trailing leg that cannot reach lifts its heel
        ankle, rotation = _ankle(foot, pitch)
        trailing = rotation.inv().apply(hip - ankle)[:, 2] > -0.35
        too_far = np.linalg.norm(ankle - hip, axis=1) > _LEG_REACH
        pitch += too_far & trailing & (pitch >= 0) & (pitch < _MOST_HEEL_LIFT)
    sideways = unit(rotation.apply(_X) * 2 + world["Hips"].apply(_X))
    thigh, shin, hinge = _two_bones(hip, ankle, skeleton.THIGH, skeleton.SHIN, np.cross(ankle - hip, sideways))
    world[name + "UpperLeg"], world[name + "LowerLeg"] = _aimed(thigh, hinge), _aimed(shin, hinge)
    world[name + "Foot"] = rotation
    toes_bent = np.clip(pitch, 0, 65) * (1 - smoothstep(0.02, 0.12, foot[:, 1]))
    world[name + "Toes"] = rotation * _about(_X, -toes_bent)


def _arm(world, name, channels):
    """Solved in the space of the upright chest."""
    side, key = skeleton.SIDES[name], name[0].lower()
    hand, elbow, palm = (channels[key + part] * (side, 1, 1) for part in ("hand", "elbow", "palm"))
    shrug = 22 * smoothstep(1.5, 2.2, hand[:, 1])
    forward = 14 * smoothstep(0.2, 0.7, hand[:, 2])
    collarbone = turn(np.column_stack([0 * shrug, -side * forward, side * shrug]))
    shoulder = REST[name + "Shoulder"] + collarbone.apply(OFFSET[name + "UpperArm"])
    upper, fore, hinge = _two_bones(shoulder, hand, skeleton.UPPER_ARM, skeleton.FOREARM, elbow)
    palm = unit(palm)
    fingers = unit(fore - 0.85 * palm * np.sum(fore * palm, axis=1, keepdims=True))
    chest, unrest = world["Chest"], skeleton.arm_rest(side).inv()
    world[name + "Shoulder"] = chest * collarbone
    world[name + "UpperArm"] = chest * _aimed(upper, -hinge) * unrest
    world[name + "Forearm"] = chest * _aimed(fore, -hinge) * unrest
    world[name + "Hand"] = chest * _aimed(fingers, -side * palm) * unrest
    curl = _about(np.array([0, 0, -side]), channels[key + "grip"] * 85)
    world[name + "Fingers"] = world[name + "Hand"] * curl
    world[name + "FingerTips"] = world[name + "Fingers"] * curl


def solve(channels):
    """Returns {(node, "rotation" or "translation"): one value per frame}."""
    world = {"Hips": turn(channels["pelvis"])}
    for joint in SPINE:
        world[joint] = world[PARENT[joint]] * turn(channels["chest"] / len(SPINE))
    world["Collar"] = chest_frame(channels)[1]
    world["Head"] = turn(channels["head"])
    world["Neck"] = world["Collar"] * Rotation.from_rotvec((world["Collar"].inv() * world["Head"]).as_rotvec() * 0.5)
    for name in skeleton.SIDES:
        _arm(world, name, channels)
        _leg(world, name, channels[name[0].lower() + "foot"], channels["hips"])

    local = {name: rotation if name == "Hips" else world[PARENT[name]].inv() * rotation
             for name, rotation in world.items()}
    root, ball, arm = channels["root"], channels["ball"], skeleton.arm_rest(1)
    local["Root"] = _about(np.array([0, 1, 0]), root[:, 2])
    local["BallHold"] = arm * _about(_X, ball[:, 0])
    tracks = {(name, "rotation"): _unbroken(rotation.as_quat()) for name, rotation in local.items()}
    tracks["Root", "translation"] = np.column_stack([root[:, 0], 0 * root[:, 0], root[:, 1]])
    tracks["Hips", "translation"] = channels["hips"]
    tracks["BallHold", "translation"] = OFFSET["BallHold"] + ball[:, 1:] * arm.apply((0, 1, 0))
    return tracks


def _unbroken(quaternions):
    """Picks the signs that keep neighbouring keys on the same side."""
    before = np.vstack([(0, 0, 0, 1), quaternions[:-1]])
    return quaternions * np.cumprod(np.where(np.sum(before * quaternions, axis=1) < 0, -1, 1))[:, None]


def place_of(tracks, node, frame):
    """Where a node is under the root in one frame."""
    place = np.zeros(3)
    while node != "Root":
        if (node, "rotation") in tracks:
            place = Rotation.from_quat(tracks[node, "rotation"][frame]).apply(place)
        place = place + (tracks[node, "translation"][frame] if (node, "translation") in tracks else OFFSET[node])
        node = PARENT[node]
    return place
