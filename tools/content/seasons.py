"""The schedule templates and the play-off headings."""

import random

import teams
from records import ContentError, source

SEED = 7
FIRST_BYE_WEEK = 4
WEEKS_AFTER_BYES = 2
FIELDS = {
    "Rookie": ("rookieScheduleObj", "rookiePlayoffHeadings"),
    "Collegiate": ("collegiateScheduleObj", "collegiatePlayoffHeadings"),
    "AllPro": ("allProScheduleObj", "allproPlayoffHeadings"),
}


def _round_robin(team_count):
    """Every pairing once, in full weeks: the last team stays put while the others go round it."""
    ring = team_count - 1
    return [
        [(week + 1, team_count)]
        + [((week + step) % ring + 1, (week - step) % ring + 1) for step in range(1, team_count // 2)]
        for week in range(ring)
    ]


def _games_to_drop(weeks, waiting, turn=0):
    """One game of every waiting team, taken from the weeks in turn; None when they cannot be found."""
    if not waiting:
        return []
    for game in weeks[turn % len(weeks)]:
        if waiting.issuperset(game):
            rest = _games_to_drop(weeks, waiting.difference(game), turn + 1)
            if rest is not None:
                return [game, *rest]
    return None


def _schedule(level, season):
    team_count = len(teams.LEAGUES[level])
    if team_count % 2 or not FIRST_BYE_WEEK + WEEKS_AFTER_BYES < season["weeks"] < team_count:
        raise ContentError(f"{level}: {team_count} teams cannot play a season of {season['weeks']} weeks")
    everyone = set(range(1, team_count + 1)) if season["byes"] else set()
    chance, byes = random.Random(SEED), None
    while byes is None:
        weeks = chance.sample(_round_robin(team_count), season["weeks"])
        byes = _games_to_drop(weeks[FIRST_BYE_WEEK - 1 : -WEEKS_AFTER_BYES], everyone)
    return {
        "weekList": [
            {"matchList": [{"teamA": str(a), "teamB": str(b)} for a, b in week if (a, b) not in byes]} for week in weeks
        ]
    }


def templates():
    seasons = source("tables")["seasons"]
    schedules = {schedule: _schedule(level, seasons[level]) for level, (schedule, _) in FIELDS.items()}
    headings = {field: seasons[level]["headings"] for level, (_, field) in FIELDS.items()}
    return schedules | {"playOffHeadingData": headings}
