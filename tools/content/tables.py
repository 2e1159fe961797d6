"""The match tables, the team lists and the opponent's drives."""

from itertools import accumulate

import defence
import teams
from records import ContentError, DriveResult, source

SOURCE = source("tables")

CUT_POINTS = (
    "FirstRandomValPercentage",
    "SecondRandomValPercentage",
    "ThirdRandomValPercentage",
    "FourthRandomValPercentage",
    "FifthandomValPercentage",
)
WRONG_ANSWER_ROWS = 8
DRIVE_LISTS = ("FirstHalfData", "SecondHalfDataIfPlayerIsWinning", "SecondHalfDataIfCpuIsWinning")
TEAM_LISTS = {
    "tevraRookieTeam": (teams.LEAGUES["Rookie"], "qbDress stadiumPic logoSprite helmetSprite flipHelmetSprite"),
    "tevraColligeateTeam": (teams.LEAGUES["Collegiate"], "logoSprite qbDress stadiumPic helmetSprite"),
    "tevraAllProTeam": (teams.LEAGUES["AllPro"], "logoSprite helmetSprite qbDress stadiumPic"),
    "PlayOffteam": (teams.PLAYOFF_TEAMS, "logoSprite helmetSprite qbDress stadiumPic flipHelmetSprite"),
}


def _rewards():
    passes = [
        {"positiveEventID": name, "MaxYardsToGain": most, "MinYardsToGain": least}
        for name, (least, most) in SOURCE["rewards"].items()
    ]
    punts = [
        {
            "positiveEventID": name,
            "MaxYardsToGain": most,
            "MinYardsToGain": least,
            "MaxRunOffTime": longest,
            "MinRunOffTime": shortest,
            "EventName": event,
        }
        for name, (least, most, shortest, longest, event) in SOURCE["punt_rewards"].items()
    ]
    return {"_positiveEventData": passes, "_positiveEventPuntData": punts}


def _wrong_answers():
    """A cut point is the last draw, from 0 to 9, of its band."""
    rows = SOURCE["wrong_answers"]
    if len(rows) != WRONG_ANSWER_ROWS or any(sum(tenths) != 10 for tenths in rows.values()):
        raise ContentError(f"wrong answers: there must be {WRONG_ANSWER_ROWS} rows, each adding up to 10")
    return [
        {"NegitiveEventCase": case, "IndexID": index}
        | {field: total - 1 for field, total in zip(CUT_POINTS, accumulate(tenths), strict=True)}
        for index, (case, tenths) in enumerate(rows.items())
    ]


def _team_row(team, fields):
    pictures = team.pictures()
    return {"nameOfTeam": team.name, "districtInfo": team.division} | {name: pictures[name] for name in fields.split()}


def game_variables(selection_tables):
    return {
        "gameTimerDatabase": {
            "numberOfPositiveEvents": len(SOURCE["rewards"]),
            "numberOfNegativeEvents": WRONG_ANSWER_ROWS,
            "playDatabase": {"ThreeStepPlayBook": [], "FiveStepPlayBook": [], "SevenStepPlayBook": []},
            "modesDatabase": {level: {"ModeTime": seconds} for level, seconds in SOURCE["answer_seconds"].items()},
            "positiveEventDataBase": _rewards(),
            "negitiveEventDataBase": {"_NegitveEventData": _wrong_answers()},
        },
        "playSelectionData": selection_tables,
        "AllCoverageList": list(defence.FAMILIES),
        "teamData": {
            name: [_team_row(team, fields) for team in members] for name, (members, fields) in TEAM_LISTS.items()
        },
    }


def _counted(number, noun):
    return f"{number or 'No'} {noun}{'' if number == 1 else 's'}"


def _drive(drive, number, low, high):
    minutes, seconds = divmod(drive["seconds"], 60)
    text = drive.get("text", SOURCE["drives"]["texts"][drive["result"]])
    completed, incomplete = drive["passes"]
    return {
        "EventName": drive["result"],
        "EventId": str(number),
        "TimeSpend": drive["seconds"],
        "EventBriefPlaysData": text.format(plays=drive["plays"], time=f"{minutes}:{seconds:02}"),
        "Event": DriveResult[drive["result"]],
        "Completions": _counted(completed, "completion"),
        "Incompletion": _counted(incomplete, "incompletion"),
        "MinChancePercentage": low,
        "MaxChancePercentage": high,
        "Points": drive.get("gain", 0) + drive.get("punt", 0),
        "PuntVal": drive.get("punt", 0),
    }


def opponent_drives():
    drives = SOURCE["drives"]["rows"]
    if any(drive["result"] != DriveResult.TouchDown.name for drive in drives[:4]):
        raise ContentError("drives: the first four must be touchdowns")
    lists = {}
    for column, name in enumerate(DRIVE_LISTS):
        edges = [0, *accumulate(drive["chance"][column] for drive in drives)]
        if edges[-1] != 100:
            raise ContentError(f"drives: the chances of {name} add up to {edges[-1]}")
        lists[name] = [_drive(drive, n, edges[n], edges[n + 1]) for n, drive in enumerate(drives)]
    return lists | {"StallingData": [_drive(SOURCE["drives"]["out_of_time"], 0, 0, 100)]}


def team_colors():
    rows = [
        {"nameOfTeam": team.name, "primary": team.mascot.primary, "secondary": team.mascot.secondary}
        for team in teams.ALL_TEAMS
    ]
    return {"teams": rows}
