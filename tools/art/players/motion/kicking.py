"""The kicking game. Kickers are right-footed."""

from motion.clip import breathing, keyed
from motion.gaits import JOG, READY, striding
from motion.pose import STANDING

_ADDRESS = STANDING.but(hips=(0, 1.03, 0), pelvis=(12,), chest=(6,), head=(28,), lfoot=(-0.14, 0, 0.3),
                        rfoot=(0.16, 0, -0.2, 20))
_PLANTED = STANDING.but(hips=(0, 0.97, -0.1), pelvis=(0, 22, 10), chest=(6, -6), head=(38,), lhand=(0.8, 1.62, 0.15),
                        rhand=(0.45, 1.1, -0.15), lelbow=(0, -1, -0.5), lfoot=(-0.12, 0, 0.3),
                        rfoot=(0.25, 0.45, -0.62, 115))
_STRIKE = _PLANTED.but(hips=(0, 0.99, 0), pelvis=(-4, 0, 12), chest=(18, 0, -4), lhand=(0.66, 1.5, 0.36),
                       lfoot=(-0.12, 0, 0.1), rfoot=(0.2, 0.05, 0.22, 50, 15))
_FOLLOW = _STRIKE.but(hips=(0, 1.1, 0), pelvis=(-22, -18, 6), chest=(34, 24), head=(12,), lhand=(0.1, 1.45, 0.55),
                      rhand=(0.6, 1.3, -0.2), lfoot=(-0.12, 0, -0.1, 35), rfoot=(0.0, 1.0, 0.85, -35))
_WATCHING = STANDING.but(head=(-14,))


def _kick(approach, left, right, contact, z):
    """After the approach's keys and steps, strikes a ball on the ground at `contact` seconds, his root at `z`."""
    keys = {**approach, contact - 0.13: _PLANTED.at(0, z - 0.3), contact: _STRIKE.at(0, z),
            contact + 0.2: _FOLLOW.at(0, z + 0.25), contact + 0.55: READY.but(pelvis=(8,), head=(-10,)).at(0, z + 0.6),
            contact + 1.1: _WATCHING.at(0, z + 0.8)}
    return keyed(keys).stepping(left + [(contact + 0.42, contact + 0.75)], right + [(contact - 0.28, contact + 0.5)],
                                0.16)


def _place_kick():
    """Meets the ball 0.9 s in, 0.2 yards right of his start and 2.3 ahead."""
    moving = JOG.body.but(head=(30,), hands=(0.4, 1.15, 0.1))
    return _kick({0: _ADDRESS, 0.2: _ADDRESS.at(0, 0.15), 0.5: moving.at(0, 0.85)}, [(0.42, 0.76)], [(0.12, 0.46)], 0.9,
                 2.0)


def _kick_off():
    """Raises an arm, runs up, and meets the ball 2.0 s in, 0.2 yards right of his start and 5.3 ahead."""
    signal = _ADDRESS.but(head=(0,), rhand=(0.34, 2.22, 0.06), relbow=(1, 0, 0), rpalm=(0, 0, 1), rgrip=0.1)
    stride = striding(JOG)
    running = {time: stride.pose_at(JOG.period * phase).but(head=(24,)).feet(0.1, 0.03, pitch=15).at(0, z)
               for time, phase, z in ((0.95, 0.75, 1.0), (1.25, 0.25, 2.1), (1.55, 0.75, 3.4))}
    return _kick({0: signal, 0.35: signal, 0.62: _ADDRESS.at(0, 0.2), **running},
                 [(0.8, 1.18), (1.45, 1.86)], [(0.5, 0.88), (1.13, 1.54)], 2.0, 5.0)


def _punt():
    """Has the snap at 0.3 s, lets the ball go at 1.05 s, and meets it at 1.25 s, 2.25 yards ahead and 0.65 up."""
    waiting = READY.but(hips=(0, 1.0, -0.04), pelvis=(16,), hands=(0.13, 1.3, 0.46), grips=0.2).feet(0.16, 0.14)
    offering = waiting.but(hips=(0, 1.03, 0), pelvis=(8,), head=(24,), rhand=(0.24, 1.3, 0.54), lhand=(0.0, 1.3, 0.48),
                           ball=(90, 0))
    drop = offering.but(lhand=(0.6, 1.4, 0.2), lfoot=(-0.1, 0, 0.3), rfoot=(0.14, 0.25, -0.55, 90))
    strike = drop.but(pelvis=(-10,), chest=(16,), rhand=(0.55, 1.35, 0.25), lfoot=(-0.1, 0, 0.05),
                      rfoot=(0.14, 0.5, 0.72, 10))
    high = strike.but(hips=(0, 1.14, 0), pelvis=(-32,), chest=(36,), head=(-5,), hands=(0.7, 1.55, 0.2),
                      lfoot=(-0.1, 0, -0.05, 45), rfoot=(0.06, 1.5, 0.86, -70))
    keys = {0: waiting, 0.3: waiting, 0.45: waiting.but(hands=(0.12, 1.28, 0.34)).at(0, 0.05),
            0.8: offering.at(0, 0.65),
            1.08: drop.at(0, 1.25), 1.25: strike.at(0, 1.55), 1.42: high.at(0, 1.7),
            1.85: _WATCHING.plus(hips=(0, -0.05)).at(0, 1.95), 2.3: _WATCHING.at(0, 2.05)}
    return keyed(keys).stepping([(0.72, 1.04), (1.8, 2.1)], [(0.42, 0.72), (0.98, 1.8)])


_KNEELING = STANDING.but(hips=(0, 0.565, -0.1), pelvis=(24,), chest=(10,), head=(5, -65), lfoot=(-0.3, 0, 0.3, 0, -20),
                         rfoot=(0.16, 0, -0.52, 80), grips=0.2)
_CALLING = _KNEELING.plus(chest=(0, -35)).but(hands=(0.13, 1.5, 0.5), palms=(-0.7, 0, 0.7))


def _hold():
    """Kneels side-on with the snap coming from his left. Has it at 0.3 s, and down 0.55 yards ahead at 0.6 s."""
    placing = _KNEELING.but(pelvis=(46,), chest=(22,), head=(52,)).reaching((-0.02, 0.44, 0.48), (0.3, 0.3, 0.3),
                                                                            palms=(0, -1, 0))
    return keyed({0: _CALLING, 0.3: _CALLING, 0.6: placing, 1.1: placing,
                  1.6: _KNEELING.but(head=(-15, -70), hands=(0.3, 1.15, 0.25))})


def clips():
    return {"KickerSet": breathing(_ADDRESS), "PlaceKick": _place_kick(), "KickOff": _kick_off(), "Punt": _punt(),
            "HolderSet": breathing(_CALLING), "Hold": _hold()}
