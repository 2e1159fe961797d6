"""The vocabulary of the game's data files, and reading and writing them.

A point on the field is a complex number: its real part is x, across, and its imaginary part z, toward the goal.
"""

import json
import tomllib
from enum import IntEnum
from pathlib import Path

HERE = Path(__file__).resolve().parent
ASSETS = HERE.parents[1] / "assets"

Role = IntEnum("Role", "QB HB FB WR TE LT RT LG RG C DT LB DB FS SS DE NT Empty", start=0)
Side = IntEnum("Side", "OFFENSE DEFENSE EMPTY", start=0)
PathType = IntEnum("PathType", "STRAIGHT CURVE BLOCK CREEPMOVEMENT EMPTY", start=0)
Level = IntEnum("Level", "Rookie Collegiate AllPro", start=0)
Hash = IntEnum("Hash", "Left Right Middle", start=0)
DriveResult = IntEnum("DriveResult", "TouchDown Field_Goal Punt Interception Fumble Stalled", start=0)

BOOKS = ("THREE STEP", "FIVE STEP", "SEVEN STEP", "PLAY ACTION")
PLAY_ACTION = BOOKS[3]
ELIGIBLE = (Role.WR, Role.TE, Role.HB, Role.FB)
LINEMEN = (Role.LT, Role.LG, Role.C, Role.RG, Role.RT)
SAFETIES = (Role.FS, Role.SS)

SIDELINE = 160 / 6
BALL_X = {
    Level.Rookie: {Hash.Left: -7, Hash.Right: 7, Hash.Middle: 0},
    Level.Collegiate: {Hash.Left: -4.5, Hash.Right: 4.6, Hash.Middle: 0},
    Level.AllPro: {Hash.Left: -4.5, Hash.Right: 4.6, Hash.Middle: 0},
}


class ContentError(Exception):
    """Data that the game could not play, or that would teach a wrong picture."""


def source(name):
    return tomllib.loads((HERE / f"{name}.toml").read_text())


def _short(number):
    rounded = round(number, 2)
    return int(rounded) if rounded == int(rounded) else rounded


def vector(spot):
    return {"x": _short(spot.real), "y": 0, "z": _short(spot.imag)}


def point(stored):
    return complex(stored["x"], stored["z"])


def side_of(spot):
    """1 on the right of the ball, -1 on its left."""
    return -1 if spot.real < 0 else 1


def player_record(role, side, spot, path=PathType.EMPTY, route=(), creep=()):
    return {
        "RoleName": role,
        "PlayerTeam": side,
        "Position": vector(spot),
        "PlayerPathType": path,
        "RoutePositions": [vector(handle) for handle in route],
        "CreepRoutePositions": [vector(handle) for handle in creep],
    }


def line_up_record(name, players):
    """A personnel group or a defensive variation: the players' spots without their routes."""
    spots = [{"RoleName": Role(player["RoleName"]).name, "Position": player["Position"]} for player in players]
    return {"Name": name, "ID": name, "PlayersPositionInfo": spots}


def formation_plays(playbook):
    """Every formation play, as (book, play, formation play)."""
    for book in playbook["playBooks"]:
        for play in book["plays"]:
            for formation_play in play["formationPlayData"]:
                yield book, play, formation_play


def read_data(assets, name):
    return json.loads((assets / "Data" / f"{name}.json").read_text())


def write_data(assets, name, record):
    path = assets / "Data" / f"{name}.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(record, separators=(",", ":")) + "\n")
