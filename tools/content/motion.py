"""A small model of what the field does with a playbook record: where it puts a player and how he moves.

Coverages are solved against this model, so its figures must follow the game's clips. Points are relative to the ball.
"""

import cmath
import math
from dataclasses import dataclass, field
from itertools import islice

from records import ELIGIBLE, LINEMEN, SAFETIES, PathType, Role, Side, point

# What the animation clips decide.
FREEZE_SECONDS = 1.9
RUN_SPEED = 5.0
PEDAL_SPEED = 2.6
GET_GOING_SECONDS = 0.5
PAIRING_REACH = complex(1.35, 2.4)

# What the game's code decides.
GUIDE_SPEED = 6
TURN_SPEED = math.radians(530)
ARRIVAL = 1
ROUTE_LIMIT_X = 25
BLOCK_RADIUS = 5
BOX_HALF_WIDTH = 5
LINEBACKER_PACE = 2.3 / 2.5
CENTRE_SPOT = complex(0, -0.4)
FRONT_DEPTH = 1.5

STEP = 1 / 60
UPFIELD = 1j


@dataclass
class Player:
    role: Role
    side: Side
    spot: complex
    path: PathType = PathType.EMPTY
    route: list = field(default_factory=list)
    creep: list = field(default_factory=list)

    def after_creep(self):
        """The player once he has crept: his route has moved with him."""
        spot = self.spot
        for handle in self.creep:
            spot = handle - unit(handle - spot) * ARRIVAL
        return Player(self.role, self.side, spot, self.path, [handle + spot - self.spot for handle in self.route])

    def blocks(self):
        stays_in = self.role not in (Role.WR, Role.TE, Role.DB) and self.path in (PathType.STRAIGHT, PathType.BLOCK)
        return stays_in and len(self.route) == 1 and abs(self.route[0] - self.spot) < BLOCK_RADIUS


def unit(direction):
    return direction / abs(direction) if abs(direction) > 1e-9 else UPFIELD


def covered_by_freeze(speed):
    return speed * (FREEZE_SECONDS - GET_GOING_SECONDS / 2)


def front_shift(family):
    """How far to the right of the ball the game puts the middle of the two defensive ends."""
    return 4.3 if "OFF MAN" in family else 1 if "COVER 1" in family else 0.12


def _spots(records, role):
    return [point(record["Position"]) for record in records if record["RoleName"] == role]


def _moved(records, offset):
    return [
        Player(
            Role(record["RoleName"]),
            Side(record["PlayerTeam"]),
            point(record["Position"]) + offset,
            PathType(record["PlayerPathType"]),
            [point(handle) + offset for handle in record["RoutePositions"]],
            [point(handle) + offset for handle in record["CreepRoutePositions"]],
        )
        for record in records
    ]


def place_offence(records):
    return _moved(records, CENTRE_SPOT - _spots(records, Role.C)[0])


def place_defence(records, family):
    ends = _spots(records, Role.DE) or _spots(records, Role.NT)[:1] or [0j]
    return _moved(records, complex(front_shift(family), FRONT_DEPTH) - (ends[0] + ends[-1]) / 2)


def touches(one, other):
    """Whether two players stand close enough before the snap to be paired for a block."""
    gap = one.spot - other.spot
    return abs(gap.real) <= PAIRING_REACH.real and abs(gap.imag) <= PAIRING_REACH.imag


def within_limits(handle, ball_x):
    """A straight route's handle as it is run: short of the sideline."""
    return complex(max(-ROUTE_LIMIT_X, min(ROUTE_LIMIT_X, handle.real + ball_x)) - ball_x, handle.imag)


def _toward(spot, goal, distance):
    return goal if abs(goal - spot) <= distance else spot + unit(goal - spot) * distance


def _strides(speed):
    """The ground covered in each step from the snap on."""
    seconds = 0
    while True:
        seconds += STEP
        yield speed * STEP * min(1, seconds / GET_GOING_SECONDS)


def _steady(spot, facing, speed):
    for stride in _strides(speed):
        spot += facing * stride
        yield spot, facing


def _curve(spot, handles):
    guide, leader, end = handles[:3]
    for stride in _strides(RUN_SPEED):
        leader = _toward(leader, end, GUIDE_SPEED * STEP)
        guide = _toward(guide, leader, GUIDE_SPEED * STEP)
        facing = unit(guide - spot)
        spot += facing * stride
        yield spot, facing


def _legs(spot, facing, goals, speed):
    """Nobody stops at the end of a route: he runs on the way he faces."""
    for stride in _strides(speed):
        goals = goals[1:] if goals and abs(goals[0] - spot) <= ARRIVAL else goals
        if goals:
            turn = cmath.phase((goals[0] - spot) / facing)
            facing *= cmath.rect(1, max(-TURN_SPEED * STEP, min(TURN_SPEED * STEP, turn)))
        spot += facing * stride
        yield spot, facing


def track(player, coverage="", ball_x=0):
    """The player's (spot, facing) at every step after the snap, without end."""
    facing = UPFIELD if player.side == Side.OFFENSE else -UPFIELD
    if player.path == PathType.CURVE and len(player.route) >= 3:
        return _curve(player.spot, player.route)
    in_the_pocket = player.role in (Role.QB, *LINEMEN) or player.role in ELIGIBLE and player.blocks()
    at_the_line = player.side == Side.DEFENSE and player.spot.imag < FRONT_DEPTH + 0.1
    if player.path not in (PathType.STRAIGHT, PathType.BLOCK) or not player.route or in_the_pocket or at_the_line:
        return _steady(player.spot, facing, 0)
    goals = [within_limits(handle, ball_x) for handle in player.route]
    if player.role in (Role.DB, *SAFETIES):
        heading = unit(goals[0] - player.spot)
        if heading.imag <= 0:
            return _steady(player.spot, heading, RUN_SPEED)
        never_pedals = player.role == Role.DB and " man" in coverage.lower()
        return _steady(player.spot, -heading, RUN_SPEED if never_pedals else -PEDAL_SPEED)
    if player.role == Role.LB and (abs(player.spot.real) < BOX_HALF_WIDTH or "COV-2 MAN" in coverage):
        return _steady(player.spot, facing, -PEDAL_SPEED)
    return _legs(player.spot, facing, goals, RUN_SPEED * (LINEBACKER_PACE if player.role == Role.LB else 1))


def until_freeze(player, coverage="", ball_x=0):
    return list(islice(track(player, coverage, ball_x), round(FREEZE_SECONDS / STEP)))


def at_freeze(player, coverage="", ball_x=0):
    return until_freeze(player, coverage, ball_x)[-1][0]
