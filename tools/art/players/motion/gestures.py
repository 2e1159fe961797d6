"""Away from the play: celebrations, the sideline, the menu and the coach."""

from motion.catching import TUCKED
from motion.clip import breathing, cycle, keyed
from motion.gaits import RUN, striding
from motion.pose import STANDING
from motion.stances import HANDS_ON_KNEES
from motion.tackling import FLEXING

_ON_HIPS = STANDING.but(hands=(0.26, 1.19, 0.03), elbows=(1, 0, -0.4), palms=(-1, -0.3, 0), grips=0.5)
_FOLDED = STANDING.but(rhand=(-0.1, 1.39, 0.27), lhand=(-0.1, 1.32, 0.25), elbows=(1, -0.7, 0.5), palms=(0, 0, -1),
                       grips=0.6)
_ARMS_UP = STANDING.but(chest=(-8,), head=(-18,), hands=(0.44, 2.2, 0.08), elbows=(1, 0, -0.2), palms=(-0.6, 0, 0.8),
                        grips=0.9)


def _watching(pose, length):
    return breathing(pose, length).swaying(1, 0.2, hips=(0.025,), pelvis=(0, 0, 1.5), head=(0, 16))


def _leap_for_joy():
    crouch = STANDING.but(hips=(0, 0.85, -0.08), pelvis=(24,), hands=(0.36, 1.3, 0.25), grips=0.9)
    air = _ARMS_UP.plus(hips=(0, 0.34), lfoot=(0, 0.32, -0.12, 55), rfoot=(0, 0.38, -0.16, 60))
    return cycle(1.3, {0: crouch, 0.16: _ARMS_UP, 0.36: air, 0.58: _ARMS_UP, 0.72: _ARMS_UP.plus(hips=(0, -0.12)),
                       1.0: _ARMS_UP})


def _clapping():
    apart = STANDING.but(hands=(0.2, 1.42, 0.36), elbows=(0.7, -1, 0), palms=(-1, 0, 0), grips=0.1)
    return cycle(1.6, {0: apart}).swaying(4, hands=(0.16,)).swaying(2, hips=(0, 0.008))


def _fist_pump():
    up = STANDING.but(head=(-10,), rhand=(0.36, 2.18, 0.14), relbow=(1, -0.3, 0.3), rgrip=1)
    return cycle(0.7, {0: up, 0.35: up.but(rhand=(0.38, 1.8, 0.2), hips=(0, 1.01, 0), chest=(6,))})


def _menu_idle():
    proud = STANDING.but(hips=(0.02, 1.058, 0), pelvis=(1, 6, 2), chest=(-3, -4, -3), lhand=(0.38, 1.02, 0.06),
                         lgrip=0.75, **{**TUCKED, "rhand": (0.26, 1.26, 0.29)}).feet(0.26, 0.15, yaw=15, stagger=0.05)
    looks = {0: proud, 1.6: proud, 2.4: proud.but(head=(-2, -20)), 3.8: proud.but(head=(0, -22)),
             4.8: proud.but(head=(-3, 12)), 6.2: proud.but(head=(-2, 10))}
    return cycle(7.2, looks).swaying(2, chest=(-1.5,), hips=(0, 0.005)).swaying(1, hips=(0.015,))


def clips():
    arm_up = {0: STANDING.but(rhand=(0.36, 2.15, 0.18), relbow=(1, -0.2, 0.2), rgrip=1)}
    bouncing = cycle(0.5, {0: STANDING.but(hips=(0, 1.03, 0), hands=(0.33, 1.12, 0.2), grips=0.8)})
    return {"Celebrate": _leap_for_joy(), "Flex": breathing(FLEXING, 1.2, 3), "FistPump": _fist_pump(),
            "Clap": _clapping(), "Bounce": bouncing.swaying(1, hips=(0, 0.04), hands=(0, -0.02)),
            "RunOut": striding(RUN).overlaid(arm_up, ("rhand", "relbow", "rgrip")),
            "SidelineHips": _watching(_ON_HIPS, 4.4), "SidelineFolded": _watching(_FOLDED, 5.2),
            "SidelineStooped": _watching(HANDS_ON_KNEES, 3.6), "MenuIdle": _menu_idle()}


def coach_clips():
    easy = STANDING.but(hands=(0.2, 1.2, 0.3), elbows=(0.5, -1, -0.4), palms=(-0.8, 0.5, 0), grips=0.3).feet(0.19, 0.13)
    opening = easy.but(hands=(0.42, 1.3, 0.32), palms=(-0.3, 1, 0.1), grips=0.1, head=(-3, 0, 2))
    counting = easy.but(rhand=(0.24, 1.52, 0.36), rpalm=(-1, 0, 0.2), head=(3, -7), chest=(3, -5))
    chop = counting.but(rhand=(0.2, 1.3, 0.4), head=(7, -4))
    talk = cycle(5.5, {0: easy, 0.6: opening, 1.2: opening.but(head=(4, 6)), 1.8: counting, 2.1: chop, 2.45: counting,
                       2.75: chop, 3.4: easy.but(head=(-2, 8)), 4.0: counting.mirrored(), 4.4: chop.mirrored(),
                       4.9: opening})
    showing = easy.but(chest=(0, -22), head=(-3, -52), lhand=(0.83, 1.74, 0.2), lelbow=(0, -1, -0.4),
                       lpalm=(0, 0.2, 1), lgrip=0.1)
    point = keyed({0: easy, 0.6: showing, 1.3: showing, 1.8: showing.but(head=(0, -4)), 2.5: showing.but(head=(4, 0)),
                   3.2: easy})
    return {"Idle": _watching(_ON_HIPS, 5.0), "Talk": talk.swaying(1, hips=(0.02,)), "Point": point}
