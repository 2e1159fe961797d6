"""The one skeleton that every figure and every clip shares.

At rest every joint has the identity rotation, so a joint is fully described by its parent and its place in the model.
The order of children matters: the helmet camera finds `HeadTop` by child indices (0 seven times, 1, 0, 0).
"""

import numpy as np
from scipy.spatial.transform import Rotation

SIDES = {"Left": -1, "Right": 1}

SHOULDER = np.array([0.255, 1.605, 0.0])
HIP = np.array([0.105, 1.03, 0.0])
UPPER_ARM, FOREARM, PALM, FINGER = 0.335, 0.30, 0.105, 0.05
THIGH, SHIN = 0.47, 0.46
ANKLE_HEIGHT = HIP[1] - THIGH - SHIN
TOE_FROM_ANKLE = np.array([0.0, -0.07, 0.155])
HEEL_BEHIND_ANKLE = 0.07
HEAD_CENTRE = np.array([0.0, 1.885, 0.025])
EYES = HEAD_CENTRE + (0.0, -0.005, 0.095)
_EYES_FROM_HEAD_TOP = np.array([0.0, -0.176, -0.041])
_ARM_SPREAD_DEGREES = 32


def arm_rest(side):
    """Turns an arm that hangs straight down into its rest pose."""
    return Rotation.from_euler("z", side * _ARM_SPREAD_DEGREES, degrees=True)


def on_arm(side, points):
    """Places points given on a right arm that hangs from the origin, palm toward the body and thumb forward."""
    return arm_rest(side).apply(np.asarray(points, float) * (side, 1, 1)) + SHOULDER * (side, 1, 1)


def _arm(name):
    side, wrist = SIDES[name], UPPER_ARM + FOREARM
    chain = [("UpperArm", "Shoulder", 0), ("Forearm", "UpperArm", UPPER_ARM), ("Hand", "Forearm", wrist),
             ("Fingers", "Hand", wrist + PALM), ("FingerTips", "Fingers", wrist + PALM + FINGER)]
    return [(name + "Shoulder", "Collar", (side * 0.07, 1.64, 0))] + [
        (name + joint, name + parent, on_arm(side, (0, -drop, 0))) for joint, parent, drop in chain]


def _leg(name):
    hip = HIP * (SIDES[name], 1, 1)
    ankle = hip - (0, THIGH + SHIN, 0)
    return [(name + "UpperLeg", "Hips", hip), (name + "LowerLeg", name + "UpperLeg", hip - (0, THIGH, 0)),
            (name + "Foot", name + "LowerLeg", ankle), (name + "Toes", name + "Foot", ankle + TOE_FROM_ANKLE)]


_NODES = [
    ("Rig", None, (0, 0, 0)), ("Root", "Rig", (0, 0, 0)), ("Hips", "Root", (0, 1.08, 0)),
    ("Waist", "Hips", (0, 1.18, 0)), ("Spine", "Waist", (0, 1.30, 0)), ("Chest", "Spine", (0, 1.43, 0)),
    ("Collar", "Chest", (0, 1.60, 0)), *_arm("Left"), ("Neck", "Collar", (0, 1.71, -0.01)),
    ("Head", "Neck", (0, 1.815, 0.005)), ("HeadTop", "Head", EYES - _EYES_FROM_HEAD_TOP), *_arm("Right"),
    ("BallHold", "RightHand", on_arm(1, (-0.105, -UPPER_ARM - FOREARM - 0.085, 0))), *_leg("Left"), *_leg("Right"),
]

PARENT = {name: parent for name, parent, _ in _NODES}
REST = {name: np.array(place, float) for name, _, place in _NODES}
OFFSET = {name: REST[name] - (REST[parent] if parent else 0) for name, parent in PARENT.items()}
JOINTS = [name for name in PARENT if name not in ("Rig", "Root", "HeadTop", "BallHold")]


def add_nodes(gltf):
    """Adds the whole hierarchy to a file and returns each node's index by name."""
    nodes = {}
    for name, parent in PARENT.items():
        nodes[name] = gltf.node(name, nodes.get(parent), translation=OFFSET[name])
    return nodes


def add_skin(gltf, nodes):
    matrices = np.tile(np.eye(4), (len(JOINTS), 1, 1))
    matrices[:, :3, 3] = [REST[name] for name in JOINTS]
    return gltf.skin([nodes[name] for name in JOINTS], matrices)
