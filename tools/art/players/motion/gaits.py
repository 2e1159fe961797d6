"""Walking and running cycles. A foot on the ground moves back exactly as fast as the root moves on, so it never slides.

Every cycle starts with the left foot in the middle of its stand, which lets any two be blended in step.
"""

from dataclasses import dataclass, replace

import numpy as np
from scipy.interpolate import CubicHermiteSpline, PchipInterpolator

import skeleton
from motion.clip import Clip, cycle, frame_times, keyed
from motion.pose import STANDING, Pose

YARDS_A_SECOND_PER_PACE = 2  # the game steers a player at twice his "Speed" parameter


@dataclass(frozen=True)
class Gait:
    speed: float
    period: float
    duty: float  # the share of the cycle that a foot is down
    body: Pose
    lift: float
    bounce: float  # of the hips in the middle of a stand: up in a walk, down in a run
    foot_pitch: tuple = (0, 48, 95)  # on landing, on leaving, and at most in the air
    heading: tuple = (0, 1)
    arm_swing: tuple = (-8, 42)  # middle and amplitude; None leaves the arms to the body's pose
    elbow_bend: float = 88
    twist: float = 9


def _runner(height, lean):
    return STANDING.but(hips=(0, height, 0.03), pelvis=(lean,), chest=(lean * 0.35,), head=(5,), grips=0.8,
                        palms=(-1, -0.15, 0)).feet(0.095, 0.03, yaw=4)


READY = STANDING.but(hips=(0, 0.90, -0.10), pelvis=(27,), chest=(9,), head=(4,), hands=(0.27, 1.26, 0.40),
                     elbows=(0.6, -1, -0.4), palms=(-1, -0.3, 0.2), grips=0.3).feet(0.29, 0.12, pitch=8)
_PEDALLING = READY.but(hips=(0, 0.92, -0.06), pelvis=(26,), chest=(10,), grips=0.6).feet(0.16, 0.06, yaw=3)

WALK = Gait(1.5, 1.08, 0.60, STANDING.but(hips=(0, 1.045, 0), chest=(2,), head=(4,)).feet(0.12, 0.11, yaw=7), 0.07,
            0.02, (-16, 42, 45), arm_swing=(-3, 17), elbow_bend=24, twist=5)
JOG = Gait(3.8, 0.72, 0.31, _runner(1.015, 9), 0.30, -0.036, (0, 46, 80), arm_swing=(-14, 30))
RUN = Gait(5.0, 0.65, 0.275, _runner(1.0, 14), 0.42, -0.036, arm_swing=(-10, 44), twist=11)
SPRINT = Gait(8.0, 0.52, 0.225, _runner(0.98, 20), 0.55, -0.028, (10, 55, 115), arm_swing=(-2, 60), twist=13)
# The coverages in the playbook are laid out for this speed, and for that of the run.
BACKPEDAL = Gait(2.6, 0.5, 0.45, _PEDALLING, 0.11, -0.014, (34, 6, 30), (0, -1), (14, 27), 84, 4)
CREEP = Gait(1.7, 0.72, 0.56, READY.but(hips=(0, 0.96, -0.05), pelvis=(20,)).feet(0.18, 0.1), 0.08, -0.008,
             (0, 28, 34), arm_swing=(12, 14), elbow_bend=70, twist=4)
SIDESTEP = Gait(1.6, 0.44, 0.52, READY.feet(0.31, 0.1), 0.06, -0.012, (10, 14, 16), (1, 0), None, twist=0)


def _foot(gait, phase, rest):
    """`phase` is 0 in the middle of the stand."""
    half, stride = gait.duty / 2, gait.speed * gait.period
    phase = (phase + half) % 1 - half
    reach, air = stride * half, 1 - gait.duty
    # It leaves at the ground's speed, and is already being pulled back as it lands.
    swing = CubicHermiteSpline([half, 1 - half], [-reach, reach], [-stride * 0.8, -stride * 0.6])
    along = np.where(phase <= half, -stride * phase, swing(phase))
    marks = [-half, -half * 0.4, half * 0.1, half, half + air * 0.33, half + air * 0.72, 1 - half]
    landing, leaving, most = gait.foot_pitch
    rolled = max(landing, 0) * 0.5
    height = PchipInterpolator(marks, np.array([0, 0, 0, 0, 1, 0.5, 0]) * gait.lift)(phase)
    pitch = PchipInterpolator(marks, [landing, rolled, rolled, leaving, most, (most + landing) * 0.22, landing])(phase)
    zero = 0 * phase
    return rest * (1, 1, 1, 0, 1, 1) + np.column_stack(
        [along * gait.heading[0], height, along * gait.heading[1], pitch, zero, zero])


def _arm(gait, forward):
    """The wrist and the elbow's pole; `forward` swings from -1 to 1."""
    upper = np.radians(gait.arm_swing[0] + gait.arm_swing[1] * forward)
    fore = upper + np.radians(gait.elbow_bend * (1 + 0.2 * forward))

    def bone(angle, outward, length):
        return np.column_stack([outward + 0 * angle, -np.cos(angle), np.sin(angle)]) * length / np.hypot(1, outward)[
            ..., None]

    elbow = bone(upper, np.array(0.27), skeleton.UPPER_ARM)
    wrist = elbow + bone(fore, 0.08 - gait.elbow_bend / 300 * (1 + forward * 0.8), skeleton.FOREARM)
    return skeleton.SHOULDER + wrist, (elbow - wrist / 2) * 6


def striding(gait, length=None, start=0.0):
    """One looping cycle, or `length` seconds of the gait from the phase `start`."""
    times = frame_times(length or gait.period)
    phase = times / gait.period + start
    channels = {name: np.tile(value, (len(times), 1)) for name, value in gait.body.items()}
    channels["root"][:, :2] = np.outer(times * gait.speed, gait.heading)
    channels["lfoot"] = _foot(gait, phase, gait.body["lfoot"])
    channels["rfoot"] = _foot(gait, phase + 0.5, gait.body["rfoot"])
    on_left, step = np.cos(2 * np.pi * phase), np.cos(4 * np.pi * phase)
    right_leads = np.sin(2 * np.pi * (phase + 0.03)) * (gait.heading[1] or 1)
    channels["hips"] += np.column_stack([-0.014 * on_left, gait.bounce * step, 0 * step])
    channels["pelvis"] += np.column_stack([0 * step, -gait.twist * right_leads, -2.5 * on_left])
    channels["chest"] += np.column_stack([1.5 * step, 2.2 * gait.twist * right_leads, 3.5 * on_left])
    if gait.arm_swing:
        channels["lhand"], channels["lelbow"] = _arm(gait, right_leads)
        channels["rhand"], channels["relbow"] = _arm(gait, -right_leads)
    return Clip(times, channels, loop=length is None)


def chopping(body, period=0.44):
    """Quick steps on the spot."""
    return striding(Gait(0, period, 0.62, body, 0.05, -0.008, (12, 18, 20), arm_swing=None, twist=1.5))


def _cut_right():
    lean = RUN.body.but(pelvis=(18, 14, -17), chest=(8, 16, -4), head=(4, 38, -4))
    cut = striding(replace(RUN, body=RUN.body.plus(hips=(0.1, -0.05))), RUN.period)
    return cut.overlaid({0: lean}, ("pelvis", "chest", "head"), 0.2, 0.3)


def _run_to_stop():
    braking = READY.but(pelvis=(6,), hips=(0, 0.92, -0.1)).feet(0.16, 0.2)
    return keyed({0: striding(RUN).pose_at(0), 0.3: braking.at(0, 1.1), 0.7: braking.at(0, 1.8),
                  1.2: STANDING.at(0, 2.0)}).stepping([(0.06, 0.36), (0.56, 0.8)], [(0, 0.16), (0.3, 0.58), (0.8, 1.0)])


def clips():
    idle = cycle(2.2, {0: STANDING}).swaying(1, hips=(0.012, 0.004), chest=(-1.4,), hands=(0.006, 0.006, 0.008))
    return {"Idle": idle.swaying(1, 0.3, head=(0, 5), pelvis=(0, 0, 1)), "Walk": striding(WALK), "Jog": striding(JOG),
            "Run": striding(RUN), "Sprint": striding(SPRINT), "Backpedal": striding(BACKPEDAL),
            "CreepForward": striding(CREEP),
            "CreepBack": striding(replace(CREEP, heading=(0, -1), foot_pitch=(26, 0, 20))),
            "ShuffleRight": striding(SIDESTEP), "ShuffleLeft": striding(replace(SIDESTEP, heading=(-1, 0))),
            "CutRight": _cut_right(), "CutLeft": _cut_right().mirrored(), "RunToStop": _run_to_stop()}
