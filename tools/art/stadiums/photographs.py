"""The stadium pictures of the team selection screen, taken with the game's own renderer."""

import subprocess
import tempfile
from pathlib import Path

from PIL import Image

import painting
import programs
import teams

SIZE = (960, 540)

# Where the camera stands, what it looks at, and its field of view.
VIEWS = {
    "Rookie": ((-28, 13, -16), (13, 4.5, 23), 50),
    "Collegiate": ((-23, 16, -20), (9, 8, 26), 58),
    "AllPro": ((-22, 16, -22), (9, 9.5, 26), 60),
}


def bake():
    program = programs.built("tevra-photographer")
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder) / "stadium.png"
        for mascot in teams.MASCOTS.values():
            for mode, (eye, aim, field_of_view) in VIEWS.items():
                arguments = [mascot.name, mode, file, "--size", 2 * SIZE[0], 2 * SIZE[1], "--eye", *eye, "--aim", *aim,
                             "--fov", field_of_view]
                subprocess.run([program, *map(str, arguments)], check=True)
                picture = Image.open(file).convert("RGB").resize(SIZE, Image.LANCZOS)
                painting.save(picture, f"{mascot.folder}/StadiumPics/SP{mode}", quality=50)
