#!/usr/bin/python3
"""Bakes the playbooks, the diagrams and the match and season tables from the TOML files beside this script."""

import argparse
import sys
from pathlib import Path

import checks
import defence
import offence
import seasons
import selection
import tables
from publish import publish
from records import ASSETS, ContentError, write_data


def build_playbook():
    return {
        "playBooks": offence.books(),
        "Variations": defence.variations(),
        "PerssonelGroup": offence.personnel_groups(),
        "levels": defence.levels(),
        "_RouteData": offence.route_templates(),
        "coveragesForPlays": [],
    }


def find_faults(playbook, selection_tables):
    yield from checks.unplayable(playbook)
    yield from checks.illegal_plays(playbook)
    yield from checks.illegal_coverages(playbook)
    yield from checks.unfair_tables(selection_tables, list(defence.FAMILIES))
    for level, family, token, tag, _ in checks.missing_coverages(playbook, selection_tables):
        yield f"{level.name}: no {family} for {token} {tag}"


def bake(assets):
    playbook = build_playbook()
    selection_tables = selection.empty_tables()
    selection.add_missing_lists(selection_tables, playbook)
    if faults := dict.fromkeys(find_faults(playbook, selection_tables)):
        raise ContentError("\n".join(faults))
    data = {
        "GameVariableData": tables.game_variables(selection_tables),
        "ComputerSimulationEvents": tables.opponent_drives(),
        "SeasonTemplates": seasons.templates(),
        "TeamColors": tables.team_colors(),
        "PlayerCatchData": {},
    }
    publish(playbook, assets)
    for name, record in data.items():
        write_data(assets, name, record)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--assets", type=Path, default=ASSETS, help="the folder to bake into")
    try:
        bake(parser.parse_args().assets)
    except ContentError as error:
        sys.exit(f"Nothing was baked:\n{error}")
