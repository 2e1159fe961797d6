#!/usr/bin/python3
"""Bakes the coach room's videos, their catalogue, thumbnails and spoken introductions, and the tutorial video."""

import argparse
import sys
import tomllib
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path += [str(HERE.parent / "common"), str(HERE.parents[1] / "content")]

import defence
import film
import pictures
import sound_track
import tutorial
from lesson import LEVEL_NAMES, Lesson
from pictures import ASSETS
from records import ContentError, write_data

SCRIPTS = tomllib.loads((HERE / "lessons.toml").read_text())
LESSON_SECONDS = (20, 40)
# The room gives the coach 11 seconds.
INTRO_START, INTRO_END, INTRO_PAUSE = 0.7, 10.6, 0.4
WORKERS = 3
TUTORIAL = ASSETS / "server/uploads/file_1567579374369.MP4"


def key_of(family):
    return family.lower().replace(" ", "_")


def bake_introduction(family):
    """Gives its lines, with the time at which each is said."""
    lines, start = [], INTRO_START
    for text in (f"Take a seat. Today we study {family.title()}.", SCRIPTS[family]["intro"], "Let's roll the film."):
        lines.append({"start": round(start, 2), "text": text})
        start += sound_track.seconds_of(sound_track.spoken(text)) + INTRO_PAUSE
    if start - INTRO_PAUSE > INTRO_END:
        raise ContentError(f"{family}: the introduction is too long")
    voice = sound_track.mixed(start, [(line["start"], sound_track.spoken(line["text"])) for line in lines])
    sound_track.save_ogg(voice, ASSETS / f"CoachRoom/Introductions/{key_of(family)}.ogg")
    return lines


def bake_lesson(family, with_video):
    """Gives the room's notes on the lesson."""
    key, lesson = key_of(family), Lesson(family, SCRIPTS[family])
    shots = lesson.shots()
    seconds = film.length_of(shots)
    if not LESSON_SECONDS[0] <= seconds <= LESSON_SECONDS[1]:
        raise ContentError(f"{family}: the lesson lasts {seconds:.1f} s")
    if with_video:
        film.encode(shots, ASSETS / f"server/videos/{key}.mp4")
    pictures.save(lesson.thumbnail(), f"CoachRoom/Thumbnails/{key}.jpg")
    return {
        "ProductID": key,
        "level": LEVEL_NAMES[lesson.level],
        "seconds": int(seconds),
        "thumbnail": f"CoachRoom/Thumbnails/{key}",
        "voice": f"CoachRoom/Introductions/{key}",
        "introduction": bake_introduction(family),
    }


def catalogue_entry(family):
    """Its address is a path, which the game looks for on its server."""
    return {
        "nameOfVideo": family.title().replace(" ", "_"),
        "nameOfVideoForUI": family,
        "ProductID": key_of(family),
        "Video_link": f"/videos/{key_of(family)}.mp4",
        "video_description": SCRIPTS[family]["motto"],
    }


def link_trial_video():
    """The player's test scene asks for a lesson under another name."""
    link = ASSETS / "server/Virtual Coach Videos/Cover 3 Trick Update.mp4"
    link.parent.mkdir(exist_ok=True)
    link.unlink(missing_ok=True)
    link.symlink_to("../videos/cover_3.mp4")


def bake(only):
    families = list(defence.FAMILIES)
    with ProcessPoolExecutor(WORKERS) as pool:
        notes = list(pool.map(bake_lesson, families, [not only or key_of(family) in only for family in families]))
    write_data(ASSETS, "VirtualCoachVideoData", {"videosInformation": [catalogue_entry(family) for family in families]})
    write_data(ASSETS, "LessonNotes", {"lessons": notes})
    link_trial_video()
    if only and "tutorial" not in only:
        return
    tutorial.bake(TUTORIAL)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("videos", nargs="*", help="encode only these, such as cover_3 or tutorial")
    try:
        bake(parser.parse_args().videos)
    except ContentError as error:
        raise SystemExit(error) from None
