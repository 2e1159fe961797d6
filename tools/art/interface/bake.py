#!/usr/bin/python3
"""Bakes assets/UI. Some pictures show team art, so the teams are baked first."""

import sys
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[1] / "common"))

import backgrounds
import drawing
import figures
import illustrations
import pictures

ICON_SIZE = 128
MEDAL_SIZE = 384
BADGES = {
    "Rookie": ("ROOKIE", "bronze", 1),
    "Collegiate": ("COLLEGIATE", "silver", 2),
    "AllPro": ("ALL PRO", "gold", 3),
}


def save(picture, name):
    pictures.save(picture, f"UI/{name}")


def bake_icons():
    for name in drawing.ICONS:
        save(drawing.sketch((ICON_SIZE, ICON_SIZE), drawing.icon(name, 0, 0, ICON_SIZE)), f"Icons/{name}.png")
    stand_in = drawing.sketch((480, 300), drawing.icon("playbook", 165, 75, 150))
    pictures.save(stand_in, "MissingImageData/NoImageAvailable.png")


def bake_insignia():
    mark, ball = drawing.draw("mark", 512), drawing.draw("football", 256)
    save(mark, "LogoMark.png")
    save(drawing.draw("logo", 1024, mark=mark), "Logo.png")
    save(ball, "Football.png")
    save(drawing.draw("trophy", 512, plate="CHAMPIONS"), "Trophy.png")
    # For a trophy that turns: seen from behind, a word on its plate would read backwards.
    save(drawing.draw("trophy", 512, plate=""), "TrophyBlankPlate.png")
    helmet = illustrations.team_picture("wolves", "Helmet.webp")
    save(drawing.draw("coin", MEDAL_SIZE, metal="gold", side="HEADS", figure=helmet), "Coin/Heads.webp")
    save(drawing.draw("coin", MEDAL_SIZE, metal="silver", side="TAILS", figure=ball), "Coin/Tails.webp")
    for level, (title, metal, rank) in BADGES.items():
        places = (256 + 84 * (star - (rank - 1) / 2) for star in range(rank))
        stars = "".join(f'<use href="#star" transform="translate({x} 128) scale(1.5)"/>' for x in places)
        save(drawing.draw("badge", MEDAL_SIZE, metal=metal, title=title, stars=stars), f"Badges/{level}.webp")


def bake_figures():
    for signal in figures.SIGNALS:
        save(figures.referee(signal), f"Referee/{signal}.webp")
    for pose in figures.POSES:
        save(figures.coach(pose), f"Tutorial/{pose}.webp")


def bake_scenery():
    save(drawing.draw("helmet_overlay", backgrounds.SIZE[0]), "HelmetOverlay.webp")
    for folder, painters in (
        ("Backgrounds", backgrounds.ALL),
        ("Cards", illustrations.CARDS),
        ("Tutorial", illustrations.PAGES),
    ):
        for name, paint in painters.items():
            save(paint(), f"{folder}/{name}.jpg")


if __name__ == "__main__":
    bake_icons()
    bake_insignia()
    bake_figures()
    bake_scenery()
