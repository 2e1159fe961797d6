#!/usr/bin/python3
"""Bakes every mascot's logo, score logo, helmets and name plates, and the aliases of the team folders."""

import json
import sys
from multiprocessing import Pool
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2]
sys.path += [str(TOOLS / "art" / "common"), str(TOOLS / "content")]

from PIL import ImageOps

import emblem
import helmet
import name_plate
import pictures
import teams

LOGO_SIZE = (512, 512)
SCORE_LOGO_SIZE = (128, 128)
HELMET_WIDTH = 512


def bake_mascot(mascot):
    figure = emblem.draw(mascot)
    pictures.save(pictures.fitted(figure, LOGO_SIZE, margin=4), f"{mascot.folder}/Logo.png")
    pictures.save(pictures.fitted(figure, SCORE_LOGO_SIZE, margin=1), f"{mascot.folder}/ScoreLogo/SLImg.webp")
    side = helmet.draw(mascot, figure, HELMET_WIDTH)
    pictures.save(side, f"{mascot.folder}/Helmet.webp")
    pictures.save(ImageOps.mirror(side), f"{mascot.folder}/HelmetFlipped.webp")
    for level, name in teams.NAME_PLATES.items():
        pictures.save(name_plate.draw(mascot, level), f"{mascot.folder}/TeamName/{name}.webp")


def main():
    with Pool(3) as pool:
        pool.map(bake_mascot, teams.MASCOTS.values())
    aliases = teams.ASSETS / "aliases" / "teams.json"
    aliases.parent.mkdir(exist_ok=True)
    aliases.write_text(json.dumps(teams.folder_aliases(), indent=2) + "\n")


if __name__ == "__main__":
    main()
