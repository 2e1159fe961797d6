"""What makes content illegal. Every check yields one sentence for each fault that it finds."""

from collections import Counter
from itertools import combinations

import caller
import defence
import motion
import offence
import selection
from records import BALL_X, BOOKS, ELIGIBLE, LINEMEN, SIDELINE, Hash, Level, PathType, Role, formation_plays

TEAM_SIZE = 11
ON_THE_LINE = 7
LINE_DEPTH = -1
ELBOW_ROOM = 1
STEM_TOLERANCE = 2.5
TEMPLATE_COUNT = 43
WIDEST_HASH = BALL_X[Level.Rookie][Hash.Right]
# Beyond this the field turns everyone but a defensive back toward the middle, whatever he is doing.
TURNED_IN_X = 18


def _team_faults(players):
    if len(players) != TEAM_SIZE:
        yield f"has {len(players)} players"
    for one, other in combinations(players, 2):
        if abs(one.spot - other.spot) < ELBOW_ROOM:
            yield f"{one.role.name} stands on {other.role.name}"
    for player in players:
        if player.path == PathType.CURVE and len(player.route) != 3:
            yield f"{player.role.name} has a curve without three handles"


def _offence_faults(players):
    yield from _team_faults(players)
    line = sorted((p for p in players if p.spot.imag > LINE_DEPTH), key=lambda p: p.spot.real)
    if len(line) != ON_THE_LINE:
        yield f"has {len(line)} on the line"
    elif [p.role in ELIGIBLE for p in line] != [True, *[False] * len(LINEMEN), True]:
        yield "has a receiver covered up on the line"
    for player in players:
        if player.spot.imag >= 0:
            yield f"{player.role.name} is offside"
        if abs(player.spot.real) + WIDEST_HASH > SIDELINE:
            yield f"{player.role.name} is out of bounds"
        split = player.role in ELIGIBLE and not offence.in_backfield(player)
        if split and abs(motion.at_freeze(player) - defence.stem_end(player)) > STEM_TOLERANCE:
            yield f"{player.role.name} at {player.spot.real:.0f} leaves his stem before the freeze"


def _defence_faults(players, name, ball_x):
    yield from _team_faults(players)
    for player in players:
        if player.spot.imag < 1:
            yield f"{player.role.name} is offside"
        limit = SIDELINE if player.role == Role.DB else TURNED_IN_X
        widest = max(abs(spot.real + ball_x) for spot in (player.spot, motion.at_freeze(player, name, ball_x)))
        if widest > limit:
            yield f"{player.role.name} is {widest:.1f} from the middle of the field, beyond {limit:.0f}"


def _contact_faults(defenders, attackers):
    """Four rushers must meet a lineman, and nobody else may be tied up before the snap."""
    paired = [(d, a) for d in defenders for a in attackers if a.role != Role.TE and motion.touches(d, a)]
    if len(paired) != 4 or any(attacker.role not in LINEMEN for _, attacker in paired):
        yield "pairs " + ", ".join(f"{d.role.name} with {a.role.name}" for d, a in paired)


def unplayable(playbook):
    """Faults that would stop the match."""
    if tuple(book["Name"] for book in playbook["playBooks"]) != BOOKS:
        yield f"the books must be {', '.join(BOOKS)}"
    if [level["Difficulty"] for level in playbook["levels"]] != list(Level):
        yield "the coverages must be those of the three levels, in order"
    for _, play, record in formation_plays(playbook):
        roles = {player["RoleName"] for player in record["playPlayerData"]}
        if play["Name"] not in record["Name"]:
            yield f"{record['Name']}: its name must hold the play's name, {play['Name']}"
        if not (Role.C in roles and Role.QB in roles and roles & set(ELIGIBLE)):
            yield f"{record['Name']}: needs a centre, a quarterback and a receiver"


def illegal_plays(playbook):
    for _, _, record in formation_plays(playbook):
        if not caller.is_listed(record["Name"]):
            yield f'{record["Name"]}: the picker hides a name that holds "LT"'
        players = motion.place_offence(record["playPlayerData"])
        yield from (f"{record['Name']}: {fault}" for fault in _offence_faults(players))
    if len(playbook["_RouteData"]) != TEMPLATE_COUNT:
        yield f"there must be {TEMPLATE_COUNT} route templates"


def illegal_coverages(playbook):
    """Tries every coverage on its hash marks, with and without its creeps, against every shape."""
    shapes = [offence.line_up(shape) for shape in offence.SHAPES]
    for level, stored in zip(Level, playbook["levels"]):
        for family in defence.families_at(level):
            for mark, ball_x in BALL_X[level].items():
                for coverage in caller.candidates(stored["coverages"], family, caller.hash_tag(mark)):
                    name, placed = coverage["Name"], motion.place_defence(coverage["playPlayerData"], family)
                    crept = [[p.after_creep() for p in placed]] if any(p.creep for p in placed) else []
                    for players in [placed, *crept]:
                        faults = [*_defence_faults(players, name, ball_x)]
                        faults += [fault for shape in shapes for fault in _contact_faults(players, shape)]
                        yield from (f"{level.name} {name}: {fault}" for fault in faults)


def missing_coverages(playbook, tables):
    """Each draw that finds no coverage, as (level, family, token, tag, formation play)."""
    for level, table, stored in zip(Level, tables, playbook["levels"]):
        drawn = {row["CoverName"] for rows in selection.all_lists(table) for row in rows if row["ChancePercentage"]}
        asked = {
            (caller.token(formation, mark), caller.hash_tag(mark, record["Name"])): record
            for formation, record in selection.listed_plays(playbook)
            for mark in (Hash.Left, Hash.Right)
        }
        for family in sorted(drawn):
            for (token, tag), record in asked.items():
                if not caller.candidates(stored["coverages"], family, tag, token):
                    yield level, family, token, tag, record


def share_right(table, all_families):
    """For each family, the share of the questions showing it in which it is the answer."""
    right, wrong = Counter(), Counter()
    for rows in selection.all_lists(table):
        right.update({row["CoverName"]: row["ChancePercentage"] / 100 for row in rows})
        wrong.update(dict.fromkeys(caller.wrong_options(all_families, rows), 1 - 1 / caller.OPTIONS))
    return {family: right[family] / (right[family] + wrong[family]) for family in right + wrong}


def unfair_tables(tables, all_families):
    for level, table in zip(Level, tables):
        offered = defence.families_at(level)
        for rows in selection.all_lists(table):
            names, options = [row["CoverName"] for row in rows], caller.wrong_options(all_families, rows)
            label = f"{level.name} list {', '.join(names)}"
            if sum(row["ChancePercentage"] for row in rows) != 100:
                yield f"{label}: does not add up to 100"
            if len(set(names)) != len(names):
                yield f"{label}: names a family twice"
            if len(options) < caller.OPTIONS or not set(names + options) <= set(offered):
                yield f"{label}: needs four wrong options, and only families of its level"
        shares = share_right(table, all_families)
        for family in offered:
            if not 0 < shares.get(family, 0) <= 0.5:
                yield f"{level.name}: {family} is right in {shares.get(family, 0):.0%} of the questions that show it"
