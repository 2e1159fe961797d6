"""Builds the programs of the game that some bakers run: the photographer, and the scripted player that films."""

import subprocess
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
BUILD = ROOT / "build"


def built(target):
    """Brings the program up to date with the game's sources and gives its path.

    A build folder that is already there keeps the preset it was made with, so baking never rebuilds the whole game
    under other flags; only a missing one is made, with the preset that ./run and ./test use.
    """
    if not (BUILD / "CMakeCache.txt").exists():
        subprocess.run(["cmake", "--preset", "release", "--log-level=WARNING"], cwd=ROOT, check=True,
                       stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", BUILD, "-j3", "--target", target], cwd=ROOT, check=True,
                   stdout=subprocess.DEVNULL)
    return BUILD / target
