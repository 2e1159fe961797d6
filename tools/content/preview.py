#!/usr/bin/python3
"""Draws contact sheets of the baked content: every coverage at the freeze, or every diagram."""

import argparse
from pathlib import Path

from PIL import Image, ImageDraw

import caller
import defence
import diagrams
import motion
import selection
from records import ASSETS, BALL_X, Hash, Level, formation_plays, read_data

COLUMNS = 5
DEFENDER = (240, 96, 88)
TRAIL = (120, 62, 72)


def _draw_player(canvas, player, coverage, colour, trail):
    steps = motion.until_freeze(player, coverage, canvas.ball_x)
    spot, facing = steps[-1]
    canvas.line([player.spot, *(spot for spot, _ in steps[::4])], 0.15, trail)
    canvas.disc(player.spot, 0.3, trail)
    canvas.disc(spot, 0.55, colour)
    canvas.arrow(spot + facing * 1.4, facing, 1.1, colour)


def draw_freeze(formation_play, coverage, family, ball_x):
    """Both teams at the freeze, each player pointing the way he faces, with his trail from the snap."""
    canvas = diagrams.Canvas(ball_x, size=(400, 250), yard=7.5, scrimmage_row=185)
    for player in motion.place_offence(formation_play["playPlayerData"]):
        _draw_player(canvas, player, "", diagrams.WHITE, diagrams.SCRIMMAGE)
    for player in motion.place_defence(coverage["playPlayerData"], family):
        _draw_player(canvas, player, coverage["Name"], DEFENDER, TRAIL)
    return canvas.finished()


def freeze_tiles(playbook, play_name, level, mark):
    plays = {record["Name"]: (formation, record) for formation, record in selection.listed_plays(playbook)}
    if play_name not in plays:
        raise SystemExit(f"There is no formation play {play_name}")
    formation, record = plays[play_name]
    tag, token = caller.hash_tag(mark, play_name), caller.token(formation, mark)
    for family in defence.families_at(level):
        for coverage in caller.candidates(playbook["levels"][level]["coverages"], family, tag, token):
            yield coverage["Name"], draw_freeze(record, coverage, family, BALL_X[level][mark])


def diagram_tiles(playbook, mark, words):
    for book, _, record in formation_plays(playbook):
        if words in f"{book['Name']} {record['Name']}":
            picture = record["hashDats"][mark == Hash.Right]["PlayImage"]
            yield record["Name"], Image.open(ASSETS / f"{picture}.png")


def contact_sheet(tiles):
    if not tiles:
        raise SystemExit("Nothing matches")
    width, height = (side + 4 for side in tiles[0][1].size)
    sheet = Image.new("RGB", (width * COLUMNS, height * -(-len(tiles) // COLUMNS)))
    for index, (label, tile) in enumerate(tiles):
        x, y = index % COLUMNS * width, index // COLUMNS * height
        sheet.paste(tile, (x, y))
        ImageDraw.Draw(sheet).text((x + 6, y + height - 18), label, fill=diagrams.WHITE)
    return sheet


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sheet", choices=("freeze", "diagrams"))
    parser.add_argument("output", type=Path)
    parser.add_argument("--play", help="freeze: the formation play; diagrams: only names that hold this")
    parser.add_argument("--level", choices=Level.__members__, default=Level.AllPro.name)
    parser.add_argument("--hash", choices=Hash.__members__, default=Hash.Middle.name)
    arguments = parser.parse_args()
    baked, ball = read_data(ASSETS, "PlayBooksData"), Hash[arguments.hash]
    if arguments.sheet == "freeze":
        found = freeze_tiles(baked, arguments.play or "GUN SPREAD SMASH", Level[arguments.level], ball)
    else:
        found = diagram_tiles(baked, ball, arguments.play or "")
    contact_sheet(list(found)).save(arguments.output)
