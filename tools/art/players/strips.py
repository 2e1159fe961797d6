#!/usr/bin/python3
"""Pictures for looking at the players: the three builds close up and far off, and a strip of frames of every clip.

    tools/art/players/strips.py FOLDER [CLIP...]

They are taken in a stadium by the game's own renderer, through the photographer that bakes the stadium pictures.
"""

import json
import struct
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
sys.path.append(str(ROOT / "tools/art/common"))

from PIL import Image, ImageDraw

import programs

FRAMES = 10
FRAME_SIZE = (150, 210)
STRIPS_PER_SHEET = 8
TEAM, MODE = "sharks", "Collegiate"
BUILDS = ("Fat", "Medium", "Thin")
# The camera stands to a figure's right, so that a step, a lean or a fall shows in profile.
SIDE = ["--eye", "4.4", "1.25", "-19.6", "--aim", "0", "1.05", "-20", "--fov", "40", "--yaw", "0"]


def clip_lengths():
    """Seconds by clip name, from the clips' own file."""
    data = (ROOT / "assets/Players/Clips.glb").read_bytes()
    document = json.loads(data[20:20 + struct.unpack_from("<I", data, 12)[0]])
    accessors = document["accessors"]
    return {clip["name"]: max(accessors[sampler["input"]]["max"][0] for sampler in clip["samplers"])
            for clip in document["animations"]}


def shoot(camera, file, *options):
    size = ["--size", str(FRAME_SIZE[0] * 2), str(FRAME_SIZE[1] * 2)]
    subprocess.run([programs.BUILD / "tevra-photographer", TEAM, MODE, str(file), *size, *camera, *options],
                   check=True)


def strip(folder, clip, seconds):
    """The clip from start to end, in even steps."""
    step = seconds / (FRAMES - 1)
    shoot(SIDE, folder / f"{clip}.png", "--figure", "Medium", "--clip", clip, "--frames", str(FRAMES), "--every",
          f"{step:.4f}")
    frames = [Image.open(folder / f"{clip}-{frame}.png").convert("RGB").resize(FRAME_SIZE) for frame in range(FRAMES)]
    picture = Image.new("RGB", (FRAME_SIZE[0] * FRAMES, FRAME_SIZE[1]))
    for index, frame in enumerate(frames):
        picture.paste(frame, (index * FRAME_SIZE[0], 0))
    ImageDraw.Draw(picture).text((6, 4), f"{clip}  {seconds:.2f} s", fill="white")
    return picture


def builds(out):
    """Close up from the front and the back, and the lower level of detail as far off as the press box."""
    with tempfile.TemporaryDirectory() as temporary:
        files = []
        for name, camera in (("front", ["--eye", "0", "1.6", "-4.6", "--aim", "0", "1.1", "0", "--fov", "40"]),
                             ("back", ["--eye", "0", "1.6", "4.6", "--aim", "0", "1.1", "0", "--fov", "40"]),
                             ("far", ["--eye", "-24", "10", "-8", "--aim", "0", "0.9", "0", "--fov", "6"])):
            for far in ([], ["--far"]):
                file = Path(temporary) / f"{name}{'-far' if far else ''}.png"
                arguments = ["--size", "1280", "720", *camera, "--spacing", "1.3", "--number", "54"]
                subprocess.run([programs.BUILD / "tevra-photographer", TEAM, MODE, str(file), *arguments, *far,
                                *(option for build in BUILDS for option in ("--figure", build))], check=True)
                files.append(file)
        sheet = Image.new("RGB", (1280, 360 * len(files) // 2))
        for index, file in enumerate(files):
            sheet.paste(Image.open(file).convert("RGB").resize((640, 360)), (index % 2 * 640, index // 2 * 360))
        sheet.save(out / "builds.png")


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    programs.built("tevra-photographer")
    builds(out)
    lengths = clip_lengths()
    names = sys.argv[2:] or list(lengths)
    with tempfile.TemporaryDirectory() as temporary, ThreadPoolExecutor(3) as pool:
        strips = list(pool.map(lambda name: strip(Path(temporary), name, lengths[name]), names))
    for first in range(0, len(strips), STRIPS_PER_SHEET):
        chunk = strips[first:first + STRIPS_PER_SHEET]
        sheet = Image.new("RGB", (chunk[0].width, FRAME_SIZE[1] * len(chunk)))
        for index, picture in enumerate(chunk):
            sheet.paste(picture, (0, index * FRAME_SIZE[1]))
        sheet.save(out / f"clips-{first // STRIPS_PER_SHEET + 1:02}.png")


if __name__ == "__main__":
    main()
