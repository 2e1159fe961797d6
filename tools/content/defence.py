"""The defence's records: each family of coverages.toml fitted to a formation, with handles that give its picture."""

from functools import cache

import caller
import motion
import offence
from motion import Player, unit
from records import (
    ELIGIBLE, SAFETIES, ContentError, Hash, Level, PathType, Role, Side, line_up_record, player_record, side_of, source,
)

SOURCE = source("coverages")
FAMILIES = SOURCE["families"]

DEFENDERS = {
    "weak_corner": Role.DB,
    "nickel": Role.DB,
    "strong_corner": Role.DB,
    "mike": Role.LB,
    "will": Role.LB,
    "strong_safety": Role.SS,
    "free_safety": Role.FS,
}

# The game moves the middle of the first and the last end to a spot that depends on the family. Each front has its
# ends around that spot already, so that the defence stays where it is authored and every rusher meets a lineman.
FRONTS = {
    0.12: ((Role.DE, -3.38), (Role.DT, -1.5), (Role.DT, 1.5), (Role.DE, 3.62)),
    1: ((Role.LB, -3.5), (Role.DE, -1.5), (Role.NT, 1.5), (Role.DE, 3.5)),
    4.3: ((Role.LB, -3.5), (Role.DT, -1.5), (Role.DT, 1.5), (Role.DE, 4.3)),
}
RUSH = -4j
OVER_A_BACK = complex(3.2, 4.5)
SPOT_TOLERANCE = 1.0
DEEP = 10
RUN_ON = 10
HIP_TURN_WIDTH = 0.6
LANE_WIDTH = 1.4


def families_at(level):
    return [name for name, family in FAMILIES.items() if Level[family["level"]] <= level]


def _assignments(family):
    own = FAMILIES[family]
    inherited = _assignments(own["like"]) if "like" in own else {}
    return inherited | {defender: own[defender] for defender in DEFENDERS if defender in own}


def looks_at(family, level):
    """The ways in which a level plays a family, by name; the plain one has none."""
    looks = FAMILIES[family].get("looks", {})
    plain = _assignments(family)
    return {"": plain} | {name: plain | look for name, look in looks.items() if Level[look["level"]] <= level}


def count_receivers(players):
    """The five eligible receivers by the names that `over` uses, or None for a formation that has not five."""
    eligible = sorted((p for p in players if p.role in ELIGIBLE), key=lambda p: p.spot.real)
    if len(eligible) != 5:
        return None
    left, *inner, right = eligible
    slot, fourth, fifth = sorted(inner, key=lambda p: (offence.in_backfield(p), -abs(p.spot.real)))
    strong, weak = (left, right) if slot.spot.real < 0 else (right, left)
    return {"strong": strong, "weak": weak, "slot": slot, "fourth": fourth, "fifth": fifth}


def stem_end(receiver):
    """Where every coverage expects a split receiver at the freeze."""
    return receiver.spot + motion.UPFIELD * motion.covered_by_freeze(motion.RUN_SPEED)


@cache
def _curve_to(goal, hip_side):
    """Handles that bring a runner from the origin to `goal` at the freeze.

    He cannot slow down, so for a near goal the first handle draws him the other way for a step or two: a jam.
    """
    heading = unit(goal)
    onward = [goal + heading * 2, goal + heading * RUN_ON]
    jams = [hip_side * HIP_TURN_WIDTH - heading * quarters / 4 for quarters in range(1, 36)]

    def miss(handles):
        return abs(motion.at_freeze(Player(Role.DB, Side.DEFENSE, 0j, PathType.CURVE, handles)) - goal)

    return min(([first, *onward] for first in [goal / 3, *jams]), key=miss)


def _out_of_the_lanes(x, receivers):
    """A linebacker who drops straight back stands inside a receiver who would run over him."""
    lanes = [p.spot.real for p in receivers.values() if not offence.in_backfield(p)]
    return next((lane - side_of(lane) * LANE_WIDTH for lane in lanes if abs(lane - x) < LANE_WIDTH), x)


def _defender(role, job, receivers, lean):
    """The player, and the spot where he is meant to be at the freeze."""
    man = receivers[job["over"]] if "over" in job else None
    outside = side_of((man or receivers["slot"]).spot)
    goes_deep = role in SAFETIES and job.get("pedal", job.get("run", job["start"]))[1] > DEEP
    origin = man.spot.real if man else lean if goes_deep else 0

    def offset(pair):
        return complex(pair[0] * outside, pair[1])

    if man and offence.in_backfield(man):
        spot = offset((OVER_A_BACK.real, OVER_A_BACK.imag))
        return Player(role, Side.DEFENSE, spot), spot
    if role == Role.LB and "pedal" in job:
        lane = origin + offset(job["start"]).real
        origin += _out_of_the_lanes(lane, receivers) - lane
    start = origin + offset(job["start"])
    player = Player(role, Side.DEFENSE, start)
    if "creep" in job:
        walk = offset(job["creep"])
        player.creep = [start + walk + unit(walk) * motion.ARRIVAL]
    if "pedal" in job:
        goal = origin + offset(job["pedal"])
        player.path, player.route = PathType.STRAIGHT, [goal + unit(goal - start) * motion.ARRIVAL]
    elif "run" in job or "shadow" in job:
        goal = origin + offset(job["run"]) if "run" in job else stem_end(man) + offset(job["shadow"])
        way = complex(round((goal - start).real, 2), round((goal - start).imag, 2))
        hip_side = -outside if job["start"][0] < 0 else outside
        player.path, player.route = PathType.CURVE, [start + handle for handle in _curve_to(way, hip_side)]
    else:
        goal = start
    return player, goal


def _front(family):
    spots = [(role, complex(x, motion.FRONT_DEPTH)) for role, x in FRONTS[motion.front_shift(family)]]
    return [Player(role, Side.DEFENSE, spot, PathType.STRAIGHT, [spot + RUSH]) for role, spot in spots]


def _coverage(level, family, name, jobs, receivers, tag):
    players = _front(family)
    for defender, role in DEFENDERS.items():
        player, goal = _defender(role, jobs[defender], receivers, SOURCE["field_lean"][tag])
        reached = motion.at_freeze(player, name)
        if abs(reached - goal) > SPOT_TOLERANCE:
            raise ContentError(
                f"{name}: {defender} is at ({reached.real:.1f}, {reached.imag:.1f}) at the freeze, "
                f"not at ({goal.real:.1f}, {goal.imag:.1f})"
            )
        players.append(player)
    records = [player_record(p.role, p.side, p.spot, p.path, p.route, p.creep) for p in players]
    return {"Difficulty": level, "playPlayerData": records, "Name": name, "ID": name}


def fit(level, family, receivers, token, tag):
    """Every look of a family against one formation, named so that the match finds it by `token` and `tag`."""
    man = "MAN" if FAMILIES[family].get("man") else ""
    coverages = []
    for look, jobs in looks_at(family, level).items():
        name = " ".join(filter(None, (caller.prefix(family) + token, look, tag, man)))
        coverages.append(_coverage(level, family, name, jobs, receivers, tag))
    return coverages


def shape_receivers(shape):
    return count_receivers(offence.line_up(shape))


def _level(level):
    coverages = [
        coverage
        for family in families_at(level)
        for shape in offence.SHAPES
        for mark in (Hash.Left, Hash.Right)
        for coverage in fit(level, family, shape_receivers(shape), caller.token(shape, mark), caller.hash_tag(mark))
    ]
    return {"Difficulty": level, "coverages": coverages}


def levels():
    return [_level(level) for level in Level]


def variations():
    receivers = shape_receivers("SPREAD")
    return [
        line_up_record(name, fit(Level.Rookie, family, receivers, "", caller.hash_tag(Hash.Left))[0]["playPlayerData"])
        for name, family in SOURCE["variations"].items()
    ]
