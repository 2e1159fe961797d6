"""The offence's records: formations, plays and route templates."""

from motion import Player
from records import (
    BOOKS, PLAY_ACTION, ContentError, PathType, Role, Side, line_up_record, player_record, side_of, source, vector,
)

FORMATIONS = source("formations")
SHAPES = FORMATIONS["shapes"]
TEMPLATES = source("routes")["templates"]
ROUTES = TEMPLATES | source("routes")["others"]

UNDER_CENTER = "UNDER_CENTER"
BACKFIELD_DEPTH = -3
FAKE_OFFSET = -0.76
FAKE_RUN_DEPTH = 4


def split_name(formation):
    """"GUN TRIPS HB" as ("GUN", "TRIPS HB")."""
    first, _, rest = formation.partition(" ")
    return (first, rest) if first in FORMATIONS["backfields"] else (UNDER_CENTER, formation)


def in_backfield(player):
    return player.spot.imag < BACKFIELD_DEPTH


def line_up(formation):
    """The eleven players of a formation, without routes."""
    backfield_name, shape_name = split_name(formation)
    if shape_name not in SHAPES:
        raise ContentError(f"formation {formation}: there is no shape {shape_name}")
    backfield, shape = FORMATIONS["backfields"][backfield_name], SHAPES[shape_name]
    across, depth = backfield["back"]
    spots = [(role, complex(*spot)) for role, spot in FORMATIONS["line"].items()]
    spots.append(("QB", complex(0, backfield["quarterback"])))
    spots += [(role, complex(x, FORMATIONS["receiver_depth"][row])) for role, x, row in shape["receivers"]]
    spots += [(role, complex(across if side == "right" else -across, depth)) for role, side in shape["backs"].items()]
    return [Player(Role[role], Side.OFFENSE, spot) for role, spot in spots]


def _route(name):
    if name not in ROUTES:
        raise ContentError(f"there is no route {name}")
    ((path, handles),) = ROUTES[name].items()
    return PathType[path.upper()], [complex(*handle) for handle in handles]


def _give(player, route_name, origin, outside=1):
    player.path, handles = _route(route_name)
    player.route = [origin + complex(handle.real * outside, handle.imag) for handle in handles]


def _give_in_order(players, names, group):
    if len(players) > len(names.split()):
        raise ContentError(f"too few routes in `{group}`")
    for player, name in zip(players, names.split()):
        _give(player, name, player.spot if in_backfield(player) else complex(player.spot.real), side_of(player.spot))


def fake_run(quarterback):
    """The path that the field gives the halfback on a play-action play, whatever his record says."""
    mesh = quarterback.spot + FAKE_OFFSET
    return [mesh, complex(mesh.real, FAKE_RUN_DEPTH)]


def _assign_routes(players, book_name, book, concept, under_centre):
    *line, quarterback = players[:6]
    receivers = sorted((p for p in players[6:] if not in_backfield(p)), key=lambda p: -abs(p.spot.real))
    backs = [p for p in players[6:] if in_backfield(p)]
    for lineman in line:
        _give(lineman, book["line"].format(side="LEFT" if lineman.spot.real < 0 else "RIGHT"), lineman.spot)
    backfield, fake = (UNDER_CENTER, "PLAYACTION") if under_centre else ("SHOTGUN", "PLAYACTION_FAKE")
    _give(quarterback, book["drop"].format(backfield=backfield, fake=fake), quarterback.spot)
    if book_name == PLAY_ACTION:
        if not backs:
            raise ContentError("nobody is there to take the fake")
        halfback = backs.pop(0)
        halfback.path, halfback.route = PathType.STRAIGHT, fake_run(quarterback)
    _give_in_order([p for p in receivers if p.spot.real < 0], concept["left"], "left")
    _give_in_order([p for p in receivers if p.spot.real > 0], concept["right"], "right")
    _give_in_order(backs, concept["backs"], "backs")


def _records(players):
    return [player_record(p.role, p.side, p.spot, p.path, p.route) for p in players]


def _personnel_name(formation):
    """The usual two digits, backs then tight ends, before the formation's name."""
    roles = [player.role for player in line_up(formation)]
    return f"{roles.count(Role.HB) + roles.count(Role.FB)}{roles.count(Role.TE)} {formation}"


def _formation_play(book_name, book, play_name, formation):
    name = f"{formation} {play_name}"
    players = line_up(formation)
    under_centre = split_name(formation)[0] == UNDER_CENTER
    try:
        _assign_routes(players, book_name, book, book["plays"][play_name], under_centre)
    except ContentError as error:
        raise ContentError(f"{name}: {error}") from None
    return {
        "playPlayerData": _records(players),
        "Name": name,
        "ID": name,
        "PerssonelGroup": _personnel_name(formation),
        "Variation": "",
        "HasUnderCenter": under_centre,
        "hashDats": [],
    }


def _formations_of(book, play_name):
    return book["plays"][play_name].get("formations", book["formations"])


def _book(name, book):
    plays = [
        {"Name": play, "formationPlayData": [_formation_play(name, book, play, f) for f in _formations_of(book, play)]}
        for play in book["plays"]
    ]
    return {"Name": name, "plays": plays}


def books():
    table = source("plays")
    return [_book(name, table[name]) for name in BOOKS]


def personnel_groups():
    used = {f for book in source("plays").values() for play in book["plays"] for f in _formations_of(book, play)}
    return [line_up_record(_personnel_name(f), _records(line_up(f))) for f in sorted(used, key=_personnel_name)]


def route_templates():
    return [
        {"RouteName": number, "pathType": path, "NodePositions": [vector(handle) for handle in handles]}
        for number, (path, handles) in enumerate(map(_route, TEMPLATES))
    ]
