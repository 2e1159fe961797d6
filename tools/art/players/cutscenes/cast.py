"""The players and the ball of a cut-scene, in the story's own unbroken time.

Every direction holds from its start until the end of the story, or until a later direction takes over.
"""

import numpy as np
from scipy.interpolate import CubicSpline

from motion.gaits import YARDS_A_SECOND_PER_PACE
from motion.table import ROLES

RATE = 60
TIMES = np.arange(14 * RATE) / RATE
IN_THE_AIR, OUT_OF_SIGHT = -1, -2  # in place of a holder's index
_TURN_A_FRAME = 540 / RATE
_GRAVITY = 9.81


def frame(time):
    return int(round(time * RATE))


def turned(vectors, yaw):
    """Ground vectors (x, z), turned clockwise."""
    x, z = np.moveaxis(np.asarray(vectors, float), -1, 0)
    sine, cosine = np.sin(np.radians(yaw)), np.cos(np.radians(yaw))
    return np.stack([x * cosine + z * sine, z * cosine - x * sine], -1)


class Actor:
    def __init__(self, clips, offence, role, spot, yaw, clip):
        self._clips, self.offence = clips, offence
        self.role, self.build = list(ROLES).index(role), ROLES[role][3]
        self.path = np.tile(np.array(spot, float), (len(TIMES), 1))
        self._wanted_yaw = np.full(len(TIMES), float(yaw))
        self.cues = {0.0: clip}

    def spot(self, time):
        return self.path[frame(time)].copy()

    def point(self, time, height=1.2):
        x, z = self.spot(time)
        return np.array([x, height, z])

    def face(self, time, yaw):
        self._wanted_yaw[frame(time):] = yaw
        return self

    def play(self, time, clip, yaw=None):
        """Plays a clip, and goes where its root motion leads."""
        now, motion = frame(time), self._clips[clip]
        yaw = self._wanted_yaw[now] if yaw is None else yaw
        root = np.stack([np.interp(TIMES[now:] - time, motion.times, values) for values in motion.channels["root"].T],
                        1)
        self.path[now:] = self.path[now] + turned(root[:, :2], yaw)
        self._wanted_yaw[now:] = yaw + root[:, 2]
        self.cues[time] = clip
        return self

    def run(self, start, stops, arriving=(0, 0), clip="Move"):
        """Runs through {time: spot}, reaching the last with the velocity `arriving`."""
        first, last = frame(start), frame(max(stops))
        leaving = (self.path[first] - self.path[max(first - 1, 0)]) * RATE
        curve = CubicSpline([start, *stops], [self.path[first], *stops.values()], bc_type=((1, leaving), (1, arriving)))
        self.path[first:] = curve(np.minimum(TIMES[first:], max(stops)))
        for index, (x, z) in enumerate(curve(TIMES[first:last], 1), first):
            if np.hypot(x, z) > 0.4:
                self._wanted_yaw[index:] = np.degrees(np.arctan2(x, z))
        self.cues[start] = clip
        return self

    def cling_to(self, time, other):
        """Is dragged along by another player."""
        now = frame(time)
        self.path[now:] += other.path[now:] - other.path[now]
        return self

    def yaws(self):
        yaws = self._wanted_yaw.copy()
        for i in range(1, len(yaws)):
            yaws[i] = yaws[i - 1] + np.clip((yaws[i] - yaws[i - 1] + 180) % 360 - 180, -_TURN_A_FRAME, _TURN_A_FRAME)
        return yaws

    def paces(self):
        return np.linalg.norm(np.gradient(self.path, axis=0), axis=1) * RATE / YARDS_A_SECOND_PER_PACE

    def progress(self, clip, seconds):
        """How far through a clip he is, that long after starting it."""
        if clip not in self._clips:
            return 0.0
        share = seconds / self._clips[clip].length
        return share % 1 if self._clips[clip].loop else min(share, 1)


class Prop:
    """The cut-scene's own ball. The match's ball takes over only for a punt or a kick at goal."""

    def __init__(self):
        self.path = np.zeros((len(TIMES), 3))
        self.pitch = np.zeros(len(TIMES))
        self.holders = {0.0: OUT_OF_SIGHT}

    def point(self, time):
        return self.path[frame(time)].copy()

    def stand(self, time, point, pitch=-80):
        self.path[frame(time):], self.pitch[frame(time):] = point, pitch
        self.holders[time] = IN_THE_AIR

    def fly(self, start, source, end, target, tumble=0.0):
        """A throw or a kick; `tumble` is in turns a second, end over end."""
        share = np.clip((TIMES[frame(start):] - start) / (end - start), 0, 1)[:, None]
        arc = _GRAVITY * (end - start) ** 2 / 2 * share * (1 - share) * (0, 1, 0)
        self.path[frame(start):] = np.array(source) + (np.array(target) - source) * share + arc
        self.pitch[frame(start):] = (self.pitch[frame(start)] if tumble else 0) - 360 * tumble * (end
                                                                                                  - start) * share[:, 0]
        self.holders[start] = IN_THE_AIR

    def give(self, time, holder):
        self.holders[time] = holder
