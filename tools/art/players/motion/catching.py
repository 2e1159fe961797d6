"""The five catches, carrying the ball, and going after a loose one."""

from dataclasses import replace

from motion.clip import breathing, held, keyed
from motion.gaits import JOG, READY, RUN, striding
from motion.pose import STANDING

BALL_ARRIVES = 0.4  # seconds into every catch

TUCKED = dict(rhand=(0.2, 1.40, 0.27), relbow=(0.35, -1, -0.7), rpalm=(-1, 0.25, -0.35), rgrip=0.5, ball=(90, 0.09))
_RUN_OFF = 0.62


def _caught(clip):
    return replace(clip, loop=False).raising(AfterCatchFinish=BALL_ARRIVES, MotionAfterCatch=_RUN_OFF)


def _secured(pose):
    return pose.but(lhand=(0.02, 1.42, 0.33), lpalm=(-0.6, -0.4, -0.6), **TUCKED)


def _facing():
    target = READY.but(hips=(0, 0.99, 0), pelvis=(12,), chest=(2,), head=(-4,), hands=(0.12, 1.66, 0.54),
                       palms=(-0.75, 0, 0.6), grips=0.12).feet(0.22, 0.14, stagger=0.15)
    keys = {0: striding(JOG).pose_at(0), 0.26: target.at(0, 0.6), BALL_ARRIVES: target.at(0, 0.75),
            0.6: _secured(READY).at(0, 0.82), 0.8: _secured(READY).at(0, 0.85)}
    return _caught(keyed(keys).stepping([(0.06, 0.32)], [(0, 0.18), (0.4, 0.6)]))


def _over_left_shoulder():
    """In stride, looking back for the ball."""
    basket = RUN.body.but(chest=(-10, -34), head=(-18, -75), lhand=(0.26, 1.74, 0.42), rhand=(-0.02, 1.76, 0.44),
                          elbows=(0.4, -1, 0), palms=(-0.9, 0.3, -0.2), grips=0.15)
    keys = {0.22: basket, BALL_ARRIVES: basket, 0.62: _secured(RUN.body)}
    return _caught(striding(replace(RUN, speed=4.6), 0.8).overlaid(keys, fade_in=0.22))


def _leaping_left():
    """Crossing the field with the passer on his left."""
    stride = striding(RUN)
    gather = stride.pose_at(0).plus(hips=(0, -0.06)).but(head=(-8, -50))
    top = RUN.body.but(hips=(0, 1.36, 0), pelvis=(0, -25, 5), chest=(-8, -35), head=(-22, -70), hands=(0.12, 2.1, 0.3),
                       elbows=(1, -0.4, 0.3), palms=(-0.8, 0, 0.55), grips=0.12, lfoot=(-0.1, 0.42, -0.42, 75, -10),
                       rfoot=(0.12, 0.66, 0.2, 45, -10))
    landed = _secured(stride.pose_at(RUN.period / 2)).plus(hips=(0, -0.08), pelvis=(8,))
    keys = {0: gather, 0.1: gather.but(lfoot=(-0.095, 0, -0.4, 45), hands=(0.2, 1.5, 0.35)).at(0, 0.43),
            0.3: top.plus(hips=(0, -0.03)).at(0, 1.25), BALL_ARRIVES: top.at(0, 1.65), 0.68: landed.at(0, 2.8),
            0.8: _secured(stride.pose_at(RUN.period * 0.68)).at(0, 3.3)}
    return _caught(keyed(keys))


def _scoop():
    low = (READY.but(hips=(0, 0.68, -0.1), pelvis=(58,), chest=(22,), head=(45,)).feet(0.24, 0.3, stagger=0.6)
           .both_reaching((0.12, 0.2, 0.55)))
    keys = {0: striding(JOG).pose_at(0), 0.4: low.at(0, 0.9), 0.9: _secured(READY).at(0, 1.7)}
    return keyed(keys).stepping([(0.08, 0.36), (0.62, 0.88)], [(0, 0.14), (0.42, 0.68)])


def _bobble():
    def juggling(side):
        return READY.but(pelvis=(10,), head=(-10, 10 * side), lhand=(0.2, 1.6 + 0.2 * side, 0.45),
                         rhand=(0.2, 1.6 - 0.2 * side, 0.45), palms=(-0.4, 1, 0))

    return keyed({0: READY, 0.2: juggling(1), 0.4: juggling(-1), 0.6: juggling(0.6), 1.0: READY.but(head=(35,))})


AWAITING_KICK = READY.but(hips=(0, 1.0, -0.03), pelvis=(8,), chest=(-8,), head=(-32,), hands=(0.17, 1.36, 0.36),
                          elbows=(0.2, -1, 0), palms=(-0.6, 0.8, 0), grips=0.2).feet(0.22, 0.18, stagger=0.18)


def _field_kick():
    cradled = _secured(READY).but(head=(22,))
    return keyed({0: AWAITING_KICK, 0.3: AWAITING_KICK.plus(hands=(-0.04, 0.12, 0.04)),
                  BALL_ARRIVES: AWAITING_KICK.but(head=(0,), hands=(0.12, 1.4, 0.34)), 0.6: cradled,
                  0.8: cradled.but(head=(4,))}).stepping()


def _take_a_knee():
    holding = _secured(READY).feet(0.22, 0.18, stagger=0.18)
    kneeling = holding.but(hips=(0, 0.57, -0.25), pelvis=(12,), chest=(6,), rfoot=(0.18, 0, -0.68, 80))
    kneeling = kneeling.reaching(left=(-0.22, 0.72, 0.1), palms=(0, -1, 0))
    return keyed({0: holding, 0.5: kneeling, 0.9: kneeling.but(head=(0, -20))}).stepping(right=[(0.02, 0.34)])


def _fair_catch():
    def waving(x):
        return AWAITING_KICK.but(rhand=(x, 2.2, 0.1), relbow=(1, 0, 0), rpalm=(0, 0, 1))

    return keyed({0: AWAITING_KICK, 0.25: waving(0.5), 0.45: waving(0.12), 0.65: waving(0.5), 0.85: waving(0.12),
                  1.2: AWAITING_KICK})


def clips():
    return {"CatchFacing": _facing(), "CatchLeft": _over_left_shoulder(), "CatchRight": _over_right_shoulder(),
            "CatchJumpLeft": _leaping_left(), "CatchJumpRight": _still_right_handed(_leaping_left()),
            "Carry": held(STANDING.but(**TUCKED)), "TakeAKnee": _take_a_knee(), "Scoop": _scoop(), "Bobble": _bobble(),
            "AwaitKick": breathing(AWAITING_KICK, 1.2), "FieldKick": _field_kick(), "FairCatch": _fair_catch(),
            "RunWithBall": striding(replace(RUN, speed=7.0, period=0.56, duty=0.24, lift=0.5)).overlaid(
                {0: STANDING.but(**TUCKED)}, tuple(TUCKED))}


def _over_right_shoulder():
    return _still_right_handed(_over_left_shoulder())


def _still_right_handed(clip):
    """The mirror image of a catch, except that the ball ends up under the right arm as ever."""
    arms = ("lhand", "lpalm", "lelbow", "lgrip", *TUCKED)
    mirror = clip.mirrored()
    keys = {time: (mirror if time <= BALL_ARRIVES else clip).pose_at(time)
            for time in (0, 0.1, 0.2, 0.3, BALL_ARRIVES, 0.65, clip.length)}
    return mirror.overlaid(keys, arms)
