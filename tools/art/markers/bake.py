#!/usr/bin/python3
"""Bakes the lettering of the flat player markers: one white picture for each role, which the game tints."""

import subprocess
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

_FOLDER = Path(__file__).resolve().parents[3] / "assets/Markers"
_ROLES = "QB HB FB WR TE LT RT LG RG C DT LB DB FS SS DE NT".split()
_SIDE = 96


def _font():
    found = subprocess.run(["fc-match", "-f", "%{file}", "Bebas Neue:bold"], capture_output=True, text=True, check=True)
    return ImageFont.truetype(found.stdout, round(_SIDE * 0.68))


def _lettering(role, font):
    picture = Image.new("LA", (_SIDE, _SIDE), (255, 0))
    left, top, right, bottom = font.getbbox(role)
    ImageDraw.Draw(picture).text(((_SIDE - left - right) / 2, (_SIDE - top - bottom) / 2), role, (255, 255), font)
    return picture.convert("RGBA")


if __name__ == "__main__":
    _FOLDER.mkdir(exist_ok=True)
    for name in _ROLES:
        _lettering(name, _font()).save(_FOLDER / f"{name}.png", optimize=True)
