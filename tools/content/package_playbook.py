#!/usr/bin/python3
"""Makes a playbook file exported by the play editor the game's playbook.

Draws its diagrams, derives the picker's copy, and gives each new formation selection lists and fitted coverages.
"""

import argparse
import json
import sys
from pathlib import Path

import checks
import defence
import motion
import selection
from publish import publish
from records import ASSETS, ContentError, formation_plays, read_data, write_data

USUAL_SHAPE = "SPREAD"


def complete_names(playbook):
    """The match takes the formation from the words before the play's name, so that name must be there."""
    for _, play, record in formation_plays(playbook):
        if play["Name"] not in record["Name"]:
            name = f"{record['Name']} {play['Name']}"
            print(f"Renamed {record['Name']} to {name}")
            for named in [record, *(pair for pair in playbook["coveragesForPlays"] if pair["ID"] == record["Name"])]:
                named["Name"] = named["ID"] = name


def add_missing_coverages(playbook, tables):
    added = 0
    for level, family, token, tag, record in checks.missing_coverages(playbook, tables):
        receivers = defence.count_receivers(motion.place_offence(record["playPlayerData"]))
        try:
            fitted = defence.fit(level, family, receivers or defence.shape_receivers(USUAL_SHAPE), token, tag)
        except ContentError as error:
            print(f"Warning: {error}; fitted to {USUAL_SHAPE} instead")
            fitted = defence.fit(level, family, defence.shape_receivers(USUAL_SHAPE), token, tag)
        playbook["levels"][level]["coverages"] += fitted
        added += len(fitted)
    return added


def package(playbook, assets):
    complete_names(playbook)
    if faults := list(checks.unplayable(playbook)):
        raise ContentError("\n".join(faults))
    # The coach has the last word on football: what the match can play is packaged.
    for fault in dict.fromkeys([*checks.illegal_plays(playbook), *checks.illegal_coverages(playbook)]):
        print(f"Warning: {fault}")
    variables = read_data(assets if (assets / "Data/GameVariableData.json").exists() else ASSETS, "GameVariableData")
    for formation in selection.add_missing_lists(variables["playSelectionData"], playbook):
        print(f'Added selection lists for the formation "{formation}"')
    if added := add_missing_coverages(playbook, variables["playSelectionData"]):
        print(f"Added {added} coverages")
    publish(playbook, assets)
    write_data(assets, "GameVariableData", variables)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("file", type=Path, help="the editor's JSONREADYTOEXPORT")
    parser.add_argument("--assets", type=Path, default=ASSETS, help="the folder to package into")
    arguments = parser.parse_args()
    try:
        package(json.loads(arguments.file.read_text()), arguments.assets)
    except (ContentError, OSError) as error:
        sys.exit(f"Not packaged:\n{error}")
    except (ValueError, KeyError, TypeError) as error:
        sys.exit(f"Not packaged: {arguments.file} is not a playbook file ({error!r})")
