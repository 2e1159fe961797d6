"""The tables from which the match draws a coverage family."""

import caller
import defence
import motion
import offence
from records import ELIGIBLE, ContentError, Level, formation_plays, source

SOURCE = source("selection")
CONDITIONS = (
    "FIRST_SECOND_DOWN_EIGHT_YARDS_PLUS",
    "FIRST_SECOND_DOWN_LESSTHEN_EQUAL_SEVEN_YARDS",
    "THIRD_FOURTH_DOWN_SIX_YARDS_PLUS",
    "THIRD_FOURTH_DOWN_LESSTHEN_EQUAL_FIVE_YARDS",
)
RED_ZONE_BANDS = ("14 TO 10 YARDS OUT", "9 TO 5 YARDS OUT", "INSIDE THE 5")

_FAMILY_NAMES = {family["short"]: name for name, family in defence.FAMILIES.items()}


def _rows(text):
    pairs = [word.split(":") for word in text.split()]
    if unknown := [short for short, _ in pairs if short not in _FAMILY_NAMES]:
        raise ContentError(f'"{text}": no family is called {unknown[0]}')
    return [{"CoverName": _FAMILY_NAMES[short], "ChancePercentage": int(weight)} for short, weight in pairs]


def _kind(players):
    eligible = [player for player in players if player.role in ELIGIBLE]
    split = [player for player in eligible if not offence.in_backfield(player)]
    backs = len(eligible) - len(split)
    if backs != 1:
        return "two_backs" if backs else "empty"
    return "two_by_two" if sum(player.spot.real < 0 for player in split) == 2 else "three_by_one"


def listed_plays(playbook):
    """Every formation play that the picker offers, with the formation part of its name."""
    for _, play, record in formation_plays(playbook):
        if caller.is_listed(record["Name"]):
            yield caller.formation_of(record["Name"], play["Name"]), record


def empty_tables():
    """The three levels' tables with their red-zone lists and no formation yet."""
    return [
        {
            "level": level,
            "ConditionPlayAlgo": [{"Condition": name, "PlayAlgoCoverageData": []} for name in CONDITIONS],
            "ConditionPlayEndZoneAlgo": [
                {"YardsCondi": band, "coverDataForPlayAlgo": _rows(text)}
                for band, text in zip(RED_ZONE_BANDS, SOURCE[level.name]["red_zone"], strict=True)
            ],
        }
        for level in Level
    ]


def add_missing_lists(tables, playbook):
    """Gives every formation of the playbook a list under every condition. Returns the formations that lacked one."""
    added = set()
    for formation, record in listed_plays(playbook):
        name = caller.entry_name(formation, record["Name"])
        kind = _kind(motion.place_offence(record["playPlayerData"]))
        for level, table in zip(Level, tables):
            for condition, text in zip(table["ConditionPlayAlgo"], SOURCE[level.name][kind], strict=True):
                entries = condition["PlayAlgoCoverageData"]
                if caller.find_entry(entries, name) is None:
                    entries.append({"PlayNames": name, "coverDataForPlayAlgo": _rows(text)})
                    added.add(formation)
    return sorted(added)


def all_lists(table):
    for condition in table["ConditionPlayAlgo"]:
        yield from (entry["coverDataForPlayAlgo"] for entry in condition["PlayAlgoCoverageData"])
    yield from (band["coverDataForPlayAlgo"] for band in table["ConditionPlayEndZoneAlgo"])
