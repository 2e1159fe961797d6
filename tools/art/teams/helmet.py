"""A team's helmet, seen from the side and facing right."""

from pathlib import Path
from string import Template

import pictures

SOURCE = Template((Path(__file__).parent / "helmet.svg").read_text())
DECAL_SIZE = (448, 448)


def draw(mascot, emblem, width):
    trim = mascot.secondary if mascot.helmet == mascot.primary else mascot.primary
    decal = pictures.data_address(pictures.fitted(emblem, DECAL_SIZE))
    # A near-black mask would vanish against the menus.
    mask = trim if pictures.luminance(trim) > 0.17 else "#8b94a3"
    return pictures.render(SOURCE.substitute(shell=mascot.helmet, stripe=trim, mask=mask, decal=decal), width)
