"""The short sounds of the interface and of the coverage question."""

import numpy as np

import instruments as play
from instruments import pitch
from studio import RATE, Mix, filtered, in_room, shaped, times, wander


def _finished(mix, echo=0.4, wet=0.2):
    return shaped(in_room(mix.samples, echo, wet), 0.0005, 0.06)


def _chime(notes, gap, ring, seconds):
    mix = Mix(seconds)
    for index, name in enumerate(notes.split()):
        mix.add(play.bell(pitch(name), ring), index * gap, 1, 0.2 * (-1) ** index)
    return mix


def click():
    mix = Mix(0.18)
    mix.add(play.drum(520, 0.009), 0)
    mix.add(play.bell(pitch("D6"), 0.07), 0.004, 0.5)
    return _finished(mix, 0.08, 0.12)


def selection():
    # The match plays this together with the right-answer fanfare, so both are in D major.
    return _finished(_chime("A5 D6", 0.055, 0.28, 0.55), 0.2)


def notification():
    return _finished(_chime("D6 A5 E6", 0.11, 0.6, 1.2))


def wrong_selection():
    mix = Mix(0.55)
    for index, name in enumerate(("Eb3", "A2")):
        mix.add(play.bass(pitch(name), 0.11), index * 0.14)
    return _finished(mix, 0.2)


def right_answer():
    mix = _chime("D5 F#5 A5 D6", 0.07, 0.8, 1.5)
    for name in ("D4", "F#4", "A4", "D5"):
        mix.add(play.brass(pitch(name) - 5, 0.08), 0.04, 0.16)
        mix.add(play.brass(pitch(name), 0.42), 0.21, 0.22)
    mix.add(play.cymbal(0.18), 0.21, 0.2)
    mix.add(play.drum(73, 0.1), 0.21, 0.6)
    return _finished(mix, 0.7, 0.28)


def wrong_answer():
    mix = Mix(1.4)
    for at, seconds, chord in ((0, 0.17, "Eb3 A3 C4"), (0.24, 0.5, "A2 Eb3 Ab3")):
        mix.add(play.drum(58, 0.09), at, 1.5)
        for name in chord.split():
            mix.add(play.brass(pitch(name), seconds, 0.6), at, 0.4)
    return _finished(mix, 0.6, 0.24)


def whistle():
    """A referee's whistle: two close pipes, chopped by the pea."""
    t, random, mix = times(0.6), np.random.default_rng(31), Mix(1.3)
    pea = np.sin(2 * np.pi * np.cumsum(34 + 4 * wander(random, len(t), 20)) / RATE)
    pipes = sum(
        np.sin(2 * np.pi * np.cumsum(f * (1 + 0.025 * pea - 0.1 * np.exp(-t / 0.02))) / RATE) for f in (2750, 2960)
    )
    breath = filtered(random.normal(size=len(t)), "bandpass", (2000, 6000))
    mix.add(shaped((pipes + 0.6 * breath) * (1 + 0.4 * pea), 0.015, 0.07), 0)
    return _finished(mix, 0.7, 0.3)
