"""One snap of a coverage against four receivers running straight upfield, as the game's own data plays it.

A spot is a complex number in yards from the ball: across, to the right, and depth.
"""

from dataclasses import dataclass
from functools import cache

import caller
import defence
import motion
import offence
from records import ELIGIBLE, Hash, Level, PathType, Role, Side

FORMATION = "GUN SPREAD"
LETTERS = {
    "weak_corner": "CB", "strong_corner": "CB", "nickel": "N", "mike": "M", "will": "W", "strong_safety": "SS",
    "free_safety": "FS",
}
# The model of the field leaves the pocket standing still; here it gives a little.
POCKET_GIVE = {Side.OFFENSE: -0.9j, Side.DEFENSE: -1.2j}
QUARTERBACK_DROP = -0.9j


@dataclass
class Figure:
    letters: str
    side: Side
    steps: list
    is_lineman: bool = False

    def at(self, share):
        """His (spot, facing) when that share of the time from the snap to the freeze has passed."""
        return self.steps[round(share * (len(self.steps) - 1))]

    @property
    def start(self):
        return self.steps[0][0]

    @property
    def end(self):
        return self.steps[-1][0]


@dataclass
class Snap:
    family: str
    defenders: dict
    receivers: dict
    quarterback: Figure
    linemen: list
    # The receiver's name for each defender who lines up on one.
    over: dict

    def everyone(self):
        return [*self.linemen, self.quarterback, *self.receivers.values(), *self.defenders.values()]


def _facing(player):
    return motion.UPFIELD if player.side == Side.OFFENSE else -motion.UPFIELD


def _runner(letters, player, coverage=""):
    return Figure(letters, player.side, [(player.spot, _facing(player)), *motion.until_freeze(player, coverage)])


def _slider(letters, player, way):
    count = round(motion.FREEZE_SECONDS / motion.STEP)
    steps = [(player.spot + way * step / count, _facing(player)) for step in range(count + 1)]
    return Figure(letters, player.side, steps, is_lineman=not letters)


def _receiver(player):
    if not offence.in_backfield(player):
        player.path, player.route = PathType.STRAIGHT, [player.spot + motion.UPFIELD * 30]
    return _runner(player.role.name, player)


@cache
def snap_of(family):
    attack = offence.line_up(FORMATION)
    receivers = defence.count_receivers(attack)
    record = defence.fit(Level.AllPro, family, receivers, "", caller.hash_tag(Hash.Middle))[0]
    players = motion.place_defence(record["playPlayerData"], family)
    front, backs = players[: -len(defence.DEFENDERS)], players[-len(defence.DEFENDERS) :]
    quarterback = next(player for player in attack if player.role == Role.QB)
    blockers = [player for player in attack if player.role not in (Role.QB, *ELIGIBLE)]
    jobs = defence.looks_at(family, Level.AllPro)[""]
    return Snap(
        family,
        {name: _runner(LETTERS[name], player, record["Name"]) for name, player in zip(defence.DEFENDERS, backs)},
        {name: _receiver(player) for name, player in receivers.items()},
        _slider("QB", quarterback, QUARTERBACK_DROP),
        [_slider("", player, POCKET_GIVE[player.side]) for player in (*blockers, *front)],
        {name: job["over"] for name, job in jobs.items() if "over" in job},
    )
