"""A clip: every handle of a pose over time, and the ways of building one up."""

from dataclasses import dataclass, field, replace

import numpy as np
from scipy.interpolate import PchipInterpolator

from figure.surface import smoothstep
from motion.pose import UPPER_BODY, Pose, mirrored, turn

_FRAME_RATE = 30
_FEWEST_FRAMES = 32  # short, fast cycles need more than the frame rate gives
_LONGEST_STEP = 0.42  # a foot that is up for longer follows its keys, as in a kick


def frame_times(length):
    return np.linspace(0, length, max(round(length * _FRAME_RATE), _FEWEST_FRAMES) + 1)


@dataclass
class Clip:
    times: np.ndarray
    channels: dict
    loop: bool = False
    events: dict = field(default_factory=dict)

    @property
    def length(self):
        return float(self.times[-1])

    def frame_at(self, time):
        return int(np.abs(self.times - time).argmin())

    def pose_at(self, time):
        return Pose({name: values[self.frame_at(time)] for name, values in self.channels.items()}).at(0, 0)

    def raising(self, **events):
        """Adds events, by name and time."""
        return replace(self, events={**self.events, **events})

    def mirrored(self):
        return replace(self, channels=mirrored(self.channels))

    def _with(self, changed):
        return replace(self, channels={**self.channels, **changed})

    def in_place(self):
        return self._with({"root": 0 * self.channels["root"]})

    def travel_in_hips(self):
        """Moves the travel from the root into the pose, for a clip that plays while root motion is off."""
        travel = self.channels["root"][:, (0, 2, 1)] * (1, 0, 1)
        moved = {name: self.channels[name] + np.pad(travel, ((0, 0), (0, self.channels[name].shape[1] - 3)))
                 for name in ("hips", "lfoot", "rfoot")}
        return self._with(moved).in_place()

    def overlaid(self, keys, names=UPPER_BODY, fade_in=0.0, fade_out=0.0):
        """Lets other keys take over some of the handles."""
        weight = smoothstep(-1e-6, fade_in, self.times) * smoothstep(-1e-6, fade_out, self.length - self.times)
        over = _interpolated(keys, self.times)
        return self._with({name: self.channels[name] + (over[name] - self.channels[name]) * weight[:, None]
                           for name in names})

    def swaying(self, cycles, phase=0.0, **amounts):
        """Adds a sine wave of whole cycles to some handles."""
        wave = np.sin(2 * np.pi * (cycles * self.times / self.length + phase))[:, None]
        rest = self.pose_at(0)
        swung = rest.plus(**amounts)
        return self._with({name: values + wave * (swung[name] - rest[name]) for name, values in self.channels.items()})

    def stepping(self, left=(), right=(), lift=0.09):
        """Keeps each foot planted on the ground except during its steps, given as (lift-off, landing) times.

        A step lands where the keys have the foot in the middle of the stand that follows.
        """
        return self._with({"lfoot": self._planted("lfoot", left, lift), "rfoot": self._planted("rfoot", right, lift)})

    def _planted(self, name, steps, lift):
        root = self.channels["root"]
        heading, origin = turn(root[:, 2:] * (0, 1, 0)), root[:, (0, 2, 1)] * (1, 0, 1)
        keyed = self.channels[name].copy()
        keyed[:, :3] = heading.apply(keyed[:, :3]) + origin
        keyed[:, 4] += root[:, 2]
        foot = np.tile(keyed[0], (len(keyed), 1))
        for (up, down), following in zip(steps, [*steps[1:], None]):
            landing = keyed[self.frame_at((down + following[0]) / 2) if following else -1] * (1, 0, 1, 1, 1, 1)
            if down - up > _LONGEST_STEP:
                foot += (keyed - foot) * smoothstep(up, up + 0.12, self.times)[:, None]
                foot += (landing - foot) * smoothstep(down - 0.15, down, self.times)[:, None]
            else:
                foot += (landing - foot) * smoothstep(up, down, self.times)[:, None]
                foot[:, 1] += lift * np.sin(np.pi * np.clip((self.times - up) / (down - up), 0, 1))
        foot[:, 3] = keyed[:, 3]  # a planted foot still rolls on to its ball
        foot[:, :3] = heading.inv().apply(foot[:, :3] - origin)
        foot[:, 4] -= root[:, 2]
        return foot


def _interpolated(keys, times):
    key_times = sorted(keys)
    if len(key_times) == 1:
        return {name: np.tile(value, (len(times), 1)) for name, value in keys[key_times[0]].items()}
    times = np.clip(times, key_times[0], key_times[-1])
    return {name: PchipInterpolator(key_times, [keys[time][name] for time in key_times])(times)
            for name in keys[key_times[0]]}


def keyed(keys):
    """A clip through {time: pose}, from time 0 to the last key."""
    times = frame_times(max(keys))
    return Clip(times, _interpolated(keys, times))


def cycle(length, keys):
    """A loop through {time: pose} that comes back to its first key."""
    repeated = {time + lap * length: pose for lap in (-1, 0, 1) for time, pose in keys.items()}
    times = frame_times(length)
    return Clip(times, _interpolated(repeated, times), loop=True)


def breathing(pose, length=2.4, depth=1.0):
    return cycle(length, {0: pose}).swaying(1, hips=(0, 0.006 * depth), chest=(-1.3 * depth,))


def held(pose):
    return keyed({0: pose, 0.5: pose})
