"""Writes a playbook into the assets, with everything that is derived from it."""

import re
import shutil
from concurrent.futures import ProcessPoolExecutor

import diagrams
from records import BALL_X, PLAY_ACTION, Hash, Level, formation_plays, write_data

DIAGRAM_FOLDER = "Diagrams"
WORKERS = 3


def _picture_name(book, record, mark, taken):
    """The picker shows the last part as the label, and lists only the first of two plays with the same one."""
    label = " ".join(re.sub(r"[^A-Za-z0-9&+'()-]", " ", record["Name"]).split()) or "PLAY"
    name = base = f"{DIAGRAM_FOLDER}/{book['Name'].title().replace(' ', '')}/{mark.name}/{label}"
    copies = 1
    while name in taken:
        copies += 1
        name = f"{base} ({copies})"
    return name


def _save_diagram(path, record, mark, play_action):
    path.parent.mkdir(parents=True, exist_ok=True)
    diagrams.draw_play(record, BALL_X[Level.AllPro][mark], play_action).save(path, optimize=True)


def _draw_diagrams(playbook, assets):
    jobs = {}
    for book, _, record in formation_plays(playbook):
        record["hashDats"] = []
        for mark in (Hash.Left, Hash.Right):
            name = _picture_name(book, record, mark, jobs)
            record["hashDats"].append({"HashSide": mark, "PlayImage": name})
            jobs[name] = (assets / f"{name}.png", record, mark, book["Name"] == PLAY_ACTION)
    if (assets / DIAGRAM_FOLDER).exists():
        shutil.rmtree(assets / DIAGRAM_FOLDER)
    with ProcessPoolExecutor(WORKERS) as pool:
        list(pool.map(_save_diagram, *zip(*jobs.values())))


def _picker_copy(playbook):
    """The same books, plays and formation plays in the same order, without the players."""

    def bare(play):
        return play | {"formationPlayData": [record | {"playPlayerData": []} for record in play["formationPlayData"]]}

    books = [book | {"plays": [bare(play) for play in book["plays"]]} for book in playbook["playBooks"]]
    return {field: [] for field in playbook} | {"playBooks": books}


def publish(playbook, assets):
    # The picker sorts the main playbook by name and then uses its positions in the copy.
    for book in playbook["playBooks"]:
        book["plays"].sort(key=lambda play: play["Name"])
    _draw_diagrams(playbook, assets)
    write_data(assets, "PlayBooksData", playbook)
    write_data(assets, "PlayBooksData_plays", _picker_copy(playbook))
