"""A cut-scene under construction, and its editing: only the stretches of the story that a shot covers are kept."""

from dataclasses import dataclass
from typing import Callable

import numpy as np

from cutscenes.cast import RATE, Actor, Prop, frame, turned

_WIPE_LEAD = 0.42  # the wipe covers the screen this long after it starts
_CUT = 0.001


@dataclass
class Shot:
    """`view(time, share)` gives the camera's place, its target, and the yards that the picture spans there."""
    start: float
    end: float
    view: Callable
    target_in_world: bool = False  # the target is a spot in the stadium, wherever the scene is staged
    tracer: bool = False


def glide(first, last, share):
    return np.array(first, float) + (np.array(last, float) - first) * share


def _needed(rows, tolerances):
    """The indices of the rows that straight lines between the others would miss."""
    expected = np.linspace(rows[0], rows[-1], len(rows))
    errors = (np.abs(rows - expected) / tolerances).max(1)
    worst = int(errors.argmax())
    if errors[worst] <= 1:
        return [0, len(rows) - 1]
    return _needed(rows[:worst + 1], tolerances)[:-1] + [worst + i for i in _needed(rows[worst:], tolerances)]


class Scene:
    def __init__(self, clips, yaw=0):
        """A yaw of 180 stages the story toward the other end of the field."""
        self._clips, self._yaw = clips, yaw
        self.actors, self.shots, self.signals = [], [], {}
        self.ball = Prop()
        self.kick_spot = (0, 0, 0)
        self.leaves_ball_at = None
        self.opens_with_wipe = True

    def add(self, offence, role, spot, yaw, clip):
        self.actors.append(Actor(self._clips, offence, role, spot, yaw, clip))
        return self.actors[-1]

    def hand_ball(self, time, actor):
        self.ball.give(time, self.actors.index(actor))

    def _placed(self, points):
        points = np.array(points, float)
        points[..., (0, 2)] = turned(points[..., (0, 2)], self._yaw)
        return points

    def _edited(self):
        """Each shot, with the time on the screen at which it begins."""
        return zip(self.shots, np.cumsum([0] + [shot.end - shot.start for shot in self.shots]))

    def _keys(self, shot, begins, rows, tolerances):
        """Keys of [time, values...] for the rows of one shot, a row to a frame."""
        times = begins + np.arange(len(rows)) / RATE
        times[-1] -= _CUT
        return [[round(float(value), 3) for value in (times[i], *rows[i])] for i in _needed(rows, np.array(tolerances))]

    def _track(self, columns, tolerances):
        rows = np.column_stack(columns)
        return [key for shot, begins in self._edited()
                for key in self._keys(shot, begins, rows[frame(shot.start):frame(shot.end) + 1], tolerances)]

    def _changes(self, events):
        """(screen time, value, seconds since it began) for {story time: value}, stated afresh after each jump."""
        changes, shown = [], -1
        for shot, begins in self._edited():
            latest = max(time for time in events if time <= shot.start)
            if latest >= shown:
                changes.append((round(begins, 3), events[latest], shot.start - latest))
            changes += [(round(begins + time - shot.start, 3), value, 0) for time, value in sorted(events.items())
                        if shot.start < time < shot.end]
            shown = shot.end
        return changes

    def _actor(self, actor, index):
        cuts = {round(begins, 3) for _, begins in self._edited()}
        cues = [{"time": time, "state": clip, "fade": 0 if time in cuts else 0.16,
                 "progress": round(actor.progress(clip, since) if clip != "Move" else index * 0.37 % 1, 3)}
                for time, clip, since in self._changes(actor.cues)]
        path = self._track([turned(actor.path, self._yaw), actor.yaws() + self._yaw, actor.paces()],
                           (0.02, 0.02, 4, 0.15))
        return {"offence": actor.offence, "role": actor.role, "build": actor.build, "cues": cues, "path": path}

    def _shot(self, shot, begins):
        times = np.arange(frame(shot.start), frame(shot.end) + 1) / RATE
        views = [shot.view(time, share) for time, share in zip(times, np.linspace(0, 1, len(times)))]
        rows = np.array([[*self._placed(place), *self._placed(target), span] for place, target, span in views])
        return {"target_in_world": shot.target_in_world, "tracer": shot.tracer,
                "keys": self._keys(shot, begins, rows, (0.006,) * 7)}

    def record(self):
        length = round(sum(shot.end - shot.start for shot in self.shots), 3)
        signals = [(0, "ShowHalftoEnd")] * self.opens_with_wipe
        signals += [(time, name) for time, name, _ in self._changes({0.0: None, **self.signals}) if name]
        signals += [(round(length - _WIPE_LEAD, 3), "ShowHighLight"), (length, "CompleteTimelineCall")]
        record = {"signals": [{"time": time, "name": name} for time, name in signals],
                  "kick_spot": dict(zip("xyz", self.kick_spot)),
                  "shots": [self._shot(shot, begins) for shot, begins in self._edited()],
                  "ball_holders": [{"time": time, "player": holder}
                                   for time, holder, _ in self._changes(self.ball.holders)],
                  "ball_path": self._track([self._placed(self.ball.path), self.ball.pitch], (0.015, 0.015, 0.015, 5)),
                  "players": [self._actor(actor, index) for index, actor in enumerate(self.actors)]}
        if self.leaves_ball_at is not None:
            spot = [round(float(value), 3) for value in self._placed(self.leaves_ball_at)]
            record.update(leaves_ball=True, ball_spot=dict(zip("xyz", spot)))
        return record
