#!/usr/bin/python3
"""Bakes the stadiums, the fields, each team's dressing and pictures of them, and the coach's room.

Name some of the steps on the command line to run only those.
"""

import json
import sys
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2]
sys.path += [str(TOOLS / "art" / "common"), str(TOOLS / "content")]

import numpy as np
from PIL import Image

import bowls
import coach_room
import field
import painting
import photographs
import room_textures
import scenery_textures
import school
import spectators
import team_paint
import teams
from layout import TEXTURES
from pictures import ASSETS

SEED = 7
STADIUMS = {"Rookie": school.build_school, "Collegiate": bowls.build_college, "AllPro": bowls.build_arena}
FINALS = {"Rookie": "STATE FINAL", "Collegiate": "NATIONAL FINAL", "AllPro": "ALL PRO FINAL"}


def bake_textures():
    for painter in (field, spectators, scenery_textures, room_textures):
        painter.paint_textures(np.random.default_rng(SEED))
    league = team_paint.league_livery("TEVRA")
    painting.save(team_paint.field_paint(league, "AllPro"), TEXTURES + "Paint", quality=80)
    painting.save(team_paint.banner(league), TEXTURES + "Banner", quality=80)
    for mode, title in FINALS.items():
        paint = team_paint.field_paint(team_paint.league_livery(title), mode, ("CHAMPIONSHIP", title))
        painting.save(paint, f"TeamData/ChampionishipField/{mode}", quality=85)


def bake_models():
    for mode, build in STADIUMS.items():
        build(np.random.default_rng(SEED)).save(ASSETS / "Stadiums" / f"{mode}.glb")
        field.build_field(mode).save(ASSETS / "Stadiums" / f"Field{mode}.glb")
    field.build_track().save(ASSETS / "Stadiums" / "Track.glb")
    coach_room.build_room().save(ASSETS / "CoachRoom" / "Room.glb")


def _dress(mascot):
    emblem = Image.open(mascot.emblem).convert("RGBA")
    livery = team_paint.Livery(mascot.name.upper(), teams.rgb(mascot.primary), teams.rgb(mascot.secondary), emblem)
    banner = f"{mascot.folder}/Stadiums/Banner"
    painting.save(team_paint.banner(livery), banner, quality=70)
    colors = {"TeamPrimary": livery.floodlit, "TeamSecondary": livery.secondary, "Seats": livery.floodlit,
              "FarCrowd": livery.fans, "Audience": livery.fans, "AudienceSecondary": livery.secondary}
    for mode in teams.MODE_NAMES:
        painting.save(team_paint.field_paint(livery, mode), f"{mascot.folder}/FieldTextures/FT{mode}", quality=60)
        dressed = {"model": f"Stadiums/{mode}", "colors": {name: "#" + bytes(c).hex() for name, c in colors.items()},
                   "textures": {"Banner": banner}}
        (ASSETS / mascot.folder / "Stadiums" / f"ST{mode}.json").write_text(json.dumps(dressed, indent=2) + "\n")


def bake_dressing():
    for mascot in teams.MASCOTS.values():
        _dress(mascot)


STEPS = {"textures": bake_textures, "models": bake_models, "dressing": bake_dressing, "pictures": photographs.bake}

if __name__ == "__main__":
    for step in sys.argv[1:] or STEPS:
        STEPS[step]()
