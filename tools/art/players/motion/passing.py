"""The quarterback, who throws right-handed: from the cadence through the drop to the throw."""

import numpy as np

from motion.clip import breathing, cycle, held, keyed
from motion.gaits import READY
from motion.pose import STANDING

# The coverages are laid out for a question 1.9 s after the snap, whatever the drop. A drop starts when the quarterback
# has the ball, which takes about as long from the shotgun as from under centre.
_TAKING_THE_SNAP = 0.32
_QUESTION_AT = 1.9 - _TAKING_THE_SNAP
_AFTER_QUESTION = 0.15

TWO_HANDS = dict(rhand=(0.125, 1.40, 0.27), lhand=(0.115, 1.39, 0.28), elbows=(0.8, -1, -0.2), palms=(-1, 0, 0),
                 grips=0.3, ball=(25, 0))
SHOTGUN = READY.but(hips=(0, 0.99, -0.06), pelvis=(14,), chest=(4,), head=(2,), hands=(0.19, 1.24, 0.36),
                    palms=(-0.7, -0.2, 0.6), grips=0.15).feet(0.25, 0.14, stagger=0.1)
UNDER_CENTRE = (READY.but(hips=(0, 0.88, -0.08), pelvis=(30,), chest=(8,), head=(0,), grips=0.1).feet(0.28, 0.14)
                .both_reaching((0.07, 0.86, 0.5), palms=(-0.8, -0.5, 0.2)))
_GATHERED = SHOTGUN.but(**TWO_HANDS)
POCKET = STANDING.but(hips=(0, 0.99, 0), pelvis=(8, 72), chest=(3, -8), head=(2, 4), lfoot=(0.05, 0, 0.36, 6, 48),
                      rfoot=(0.12, 0, -0.3, 8, 88), **TWO_HANDS)
_RETREATING = POCKET.but(hips=(0, 0.985, 0), pelvis=(8, 88, -6), chest=(4, -16), lfoot=(0.22, 0, 0.0, 14, 80),
                         rfoot=(0.0, 0, -0.08, 14, 100))


def _retreat(start_pose, start, steps, depth, seconds):
    """Keys and step times for crossing back `depth` yards; the right foot takes the first step and the last."""
    shares = np.linspace(0, 1, steps + 1)
    landings = start + seconds * shares[1:]
    travelled = np.interp(shares, (0, 0.6 / steps, 1 - 0.7 / steps, 1), (0, 0.38 / steps, 1 - 0.42 / steps, 1))
    origin = start_pose["root"][1]
    keys = {start: start_pose}
    for i, time in enumerate(landings[:-1]):
        keys[time] = _RETREATING.plus(chest=(0, 7 if i % 2 else -7)).at(0, origin - depth * travelled[i + 1])
    keys[landings[-1]] = POCKET.plus(hips=(0, -0.05), pelvis=(0, 0, -5)).at(0, origin - depth + 0.08)
    keys[landings[-1] + 0.18] = POCKET.at(0, origin - depth)
    swing = min(seconds / steps * 1.25, 0.38)
    times = [(max(time - swing, start), time) for time in landings]
    return keys, times[1::2] + [(landings[-1] - 0.04, landings[-1] + 0.16)], times[0::2]


def _settled(keys, left, right):
    """Reads the field from the end of the drop until the question."""
    end = _QUESTION_AT + _AFTER_QUESTION
    keys = {**keys, end: keys[max(keys)].plus(head=(0, -8))}
    return keyed(keys).stepping(left, right, lift=0.1).raising(PauseGameEvent=_QUESTION_AT)


def _drop(steps, depth, seconds):
    return _settled(*_retreat(_GATHERED, 0, steps, depth, seconds))


def _play_action_drop():
    """Opens to his left, where the back comes by, rides the fake, and only then gets his depth."""
    riding = _GATHERED.but(hips=(0, 0.94, 0), pelvis=(18, -55), chest=(8, -20), head=(12, -70),
                           lfoot=(-0.2, 0, -0.25, 5, -75), rfoot=(0.02, 0, 0.3, 10, -40), rhand=(0.1, 1.25, 0.42),
                           lhand=(0.1, 1.25, 0.42))
    keys, left, right = _retreat(riding.at(0, -0.7), 0.6, 3, 2.5, 0.9)
    return _settled({0: _GATHERED, 0.35: riding.at(0, -0.55), **keys}, [(0.0, 0.26)] + left, [(0.2, 0.42)] + right)


def _throw(release, power):
    """The ball leaves `release` seconds in; more power is a longer stride and a deeper finish."""
    front = (-0.12, 0, 0.5 + 0.2 * power, 0, 12)
    loaded = POCKET.but(hips=(0, 0.97, -0.04), pelvis=(2, 74), chest=(-4, 16), rhand=(0.56, 1.74, -0.06),
                        relbow=(0.7, -1, -0.3), rpalm=(-0.2, 0, 1), lhand=(0.42, 1.5, 0.3), ball=(0, 0))
    cocked = loaded.but(hips=(0, 0.95, 0.12), pelvis=(2, 32), chest=(-10, 14, 6), rhand=(0.5, 1.92, -0.16),
                        relbow=(1, -0.4, 0.5), rpalm=(-0.7, 0.3, 0.6), lhand=(0.4, 1.36, 0.26), lfoot=front,
                        rfoot=(0.12, 0, -0.3, 24, 60))
    out = cocked.but(hips=(0, 0.98, 0.24), pelvis=(8, -2), chest=(8, -18, 12), rhand=(0.45, 2.07, 0.26),
                     rpalm=(-0.6, -0.2, 0.7), lhand=(0.3, 1.3, 0.12), lgrip=0.8, rfoot=(0.12, 0, -0.3, 48, 40))
    through = out.but(hips=(0, 0.97, 0.34), pelvis=(14 + 6 * power, -20), chest=(14, -26, 4), rhand=(0.02, 1.22, 0.42),
                      relbow=(1, 0, 0), rpalm=(0, -0.6, -0.8), rgrip=0.2, lhand=(0.36, 1.2, -0.02),
                      rfoot=(0.2, 0, 0.1, 50, 20))
    rest = STANDING.but(hips=(0, 1.05, 0.1), lfoot=(-0.12, 0, front[2] - 0.3, 0, 12), rfoot=(0.24, 0, 0.1, 0, 14))
    keys = {0: POCKET, release * 0.45: loaded, release * 0.8: cocked, release: out, release + 0.2: through,
            release + 0.75: rest.at(0, 0.3)}
    steps = [(release * 0.2, release * 0.72)], [(release + 0.08, release + 0.42)]
    return keyed(keys).stepping(*steps, lift=0.06).raising(QBThrow=release)


def _pointing():
    upright = SHOTGUN.but(hips=(0, 1.04, -0.02), pelvis=(5,), rhand=(0.32, 1.08, 0.14))
    left = upright.but(chest=(0, -12), head=(0, -24), lhand=(0.45, 1.72, 0.58), lpalm=(-0.3, -1, 0))
    return keyed({0: SHOTGUN, 0.4: left, 0.6: left.plus(lhand=(-0.04, 0.04, -0.12)), 0.8: left,
                  1.2: left.but(chest=(0, 8), head=(0, 16), lhand=(0.14, 1.72, 0.6)), 1.8: SHOTGUN})


def _under_pressure():
    def looking(yaw, x):
        return POCKET.plus(head=(0, yaw), chest=(0, yaw / 3), hips=(x, -0.02))

    hops = cycle(1.6, {0: POCKET, 0.4: looking(-32, -0.03), 0.8: POCKET, 1.2: looking(28, 0.03)})
    return hops.swaying(4, hips=(0, 0.016), lfoot=(0, 0, 0, 6), rfoot=(0, 0, 0, 6))


def _hand_off_gestures():
    offer = _GATHERED.but(chest=(16, -22), head=(14, -40), rhand=(-0.08, 1.26, 0.5), lhand=(0.3, 1.24, 0.46))
    pouch = STANDING.but(chest=(12,), lhand=(0.0, 1.46, 0.3), lelbow=(1, 0.3, 0.3), lpalm=(0, -1, 0),
                         rhand=(0.02, 1.17, 0.27), relbow=(1, -0.6, 0), rpalm=(0, 1, 0))
    closed = pouch.but(chest=(20,), lhand=(0.0, 1.36, 0.25), rhand=(0.0, 1.25, 0.24))
    hidden = _GATHERED.but(hands=(0.12, 1.22, 0.24))
    return {"HandOffFake": keyed({0: _GATHERED, 0.15: offer, 0.3: offer}),
            "HandOffFinish": keyed({0: offer, 0.15: hidden, 0.35: _GATHERED}),
            "HandOffTake": keyed({0: pouch, 0.12: pouch, 0.3: closed, 1.0: closed}).raising(HandOffRecieved=0.1)}


def clips():
    hands_up = SHOTGUN.but(hands=(0.13, 1.3, 0.46))
    return {"StanceShotgun": breathing(SHOTGUN).swaying(1, head=(0, 3)), "StanceUnderCentre": breathing(UNDER_CENTRE),
            "Point": _pointing(), "CallForBall": keyed({0: SHOTGUN, 0.15: hands_up, 0.4: hands_up}),
            "CallForBallUnderCentre": held(UNDER_CENTRE),
            "TakeSnap": keyed({0: UNDER_CENTRE, _TAKING_THE_SNAP: _GATHERED}),
            "Drop3": _drop(3, 2.4, 0.95), "Drop5": _drop(5, 3.8, 1.25), "Drop7": _drop(7, 4.8, 1.42),
            "DropPlayAction": _play_action_drop(), "Pocket": cycle(0.9, {0: POCKET}).swaying(2, hips=(0, 0.012)),
            "UnderPressure": _under_pressure(), "ThrowQuick": _throw(0.32, 0), "Throw": _throw(0.38, 0.5),
            "ThrowDeep": _throw(0.45, 1), "ThrowBullet": _throw(0.34, 0.8), **_hand_off_gestures()}
