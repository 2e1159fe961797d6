#!/usr/bin/python3
"""Bakes the players, the coach and the ball, with their textures, clips, controllers and cut-scenes.

With arguments, bakes only the named steps: models, uniforms, skins, numbers, animation, cut-scenes.
"""

import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
sys.path[1:1] = [str(ROOT / "tools/art"), str(ROOT / "tools/content")]

from PIL import Image

import teams
from cutscenes import kick_offs, opening, scrimmage_kicks
from figure import athlete, ball, coach
from figure.builds import BUILDS
from motion import controllers, library, table
from paint import numbers, skins, uniforms
from readable import readable_json

ASSETS = ROOT / "assets"
_WORKERS = 3
_KIT_STYLES = 3


def _target(name):
    path = ASSETS / name
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def _save_json(name, value):
    _target(name).write_text(readable_json(value) + "\n")


def bake_models():
    for build in BUILDS:
        athlete.save(build, _target(f"Players/{build.name}.glb"))
    coach.save(_target("Players/Coach.glb"))
    ball.save(_target("Players/Ball.glb"))


def _bake_uniform(index, name):
    mascot = teams.MASCOTS[name]
    colors = [tuple(teams.rgb(color)) for color in (mascot.primary, mascot.secondary, mascot.helmet)]
    emblem = Image.open(mascot.emblem).convert("RGBA")
    for wearer in ("Team", "QB"):
        picture = uniforms.uniform(*colors, emblem, index % _KIT_STYLES, wearer == "QB")
        picture.save(_target(f"TeamData/{name}/Jersey/{wearer}.webp"), quality=90)


def bake_uniforms():
    with ProcessPoolExecutor(_WORKERS) as pool:
        list(pool.map(_bake_uniform, range(len(teams.MASCOTS)), teams.MASCOTS))


def bake_skins():
    for index, tone in enumerate(skins.TONES):
        skins.skin(tone).save(_target(f"Players/Skins/Skin{index}.webp"), quality=92)
    skins.bump_map().save(_target("Players/Skins/SkinBumpMap.png"))


def bake_numbers():
    for number in range(100):
        numbers.number_picture(number).save(_target(f"JerseyNumers/{number}.png"), optimize=True)


def bake_animation():
    clips = library.player_clips()
    library.save(clips, _target("Players/Clips.glb"))
    _save_json("Players/PlayerController.json", controllers.player())
    _save_json("Players/QBController.json", controllers.quarterback())
    _save_json("Players/ExtraController.json", controllers.extra(clips))
    _save_json("Players/CoachController.json", controllers.coach())
    _save_json("Data/AnimationData.json", table.animation_data(clips))


def bake_cut_scenes():
    clips = library.player_clips()
    for name, scene in {**opening.scenes(clips), **kick_offs.scenes(clips), **scrimmage_kicks.scenes(clips)}.items():
        _save_json(f"CutScenes/{name}.json", scene.record())


STEPS = {"models": bake_models, "uniforms": bake_uniforms, "skins": bake_skins, "numbers": bake_numbers,
         "animation": bake_animation, "cut-scenes": bake_cut_scenes}

if __name__ == "__main__":
    for step in sys.argv[1:] or STEPS:
        STEPS[step]()
