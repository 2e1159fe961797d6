"""Synthesised instruments. Pitches are MIDI note numbers and lengths are seconds."""

from functools import cache

import numpy as np

from studio import RATE, filtered, shaped, times, unit

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """The number of a note written like "D4", "Bb3" or "C#5"."""
    return SEMITONES[name[0]] + name.count("#") - name.count("b") + 12 * (int(name[-1]) + 1)


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def _noise(seconds, seed):
    return np.random.default_rng(seed).normal(size=len(times(seconds)))


def _harmonics(frequency, cutoff, random):
    """A sawtooth whose partials fall away above `cutoff`. Both may vary from sample to sample."""
    phase = 2 * np.pi * (np.cumsum(frequency) / RATE + random.random())
    count = int(min(3 * np.max(cutoff), 0.45 * RATE) / frequency.max())
    return sum(np.sin(k * phase) / k / (1 + (k * frequency / cutoff) ** 3) for k in range(1, count + 1))


@cache
def brass(note, seconds, bite=1.0):
    """A section of three horns: each scoops into the note, and the tone opens as the breath builds."""
    t, random = times(seconds + 0.09), np.random.default_rng(note)
    cutoff = hertz(note) * 1.2 + bite * 2600 * (1 - np.exp(-t / 0.035)) * (0.62 + 0.38 * np.exp(-t / 0.2))
    section = 0
    for detune in (-0.004, 0.0003, 0.005):
        vibrato = 0.004 * np.sin(2 * np.pi * random.uniform(4.8, 5.8) * t) * np.minimum(t / 0.5, 1)
        section += _harmonics(hertz(note) * (1 + detune + vibrato - 0.025 * np.exp(-t / 0.025)), cutoff, random)
    return shaped(unit(section) * (0.8 + 0.25 * np.exp(-t / 0.12)), 0.018, 0.11)


@cache
def strings(note, seconds, attack=0.012):
    t, random = times(seconds + 0.08), np.random.default_rng(note + 200)
    players = (np.full(len(t), hertz(note) * (1 + detune)) for detune in (-0.007, -0.002, 0.003, 0.008))
    return shaped(unit(sum(_harmonics(player, 2800, random) for player in players)), attack, 0.12)


@cache
def bass(note, seconds):
    t = times(seconds + 0.03)
    tone = _harmonics(np.full(len(t), hertz(note)), 320 + 1200 * np.exp(-t / 0.07), np.random.default_rng(note))
    return shaped(unit(np.tanh(1.6 * tone)), 0.004, 0.05)


@cache
def bell(note, seconds):
    t = times(seconds)
    partials = ((1, 1, 1), (2, 0.4, 1.6), (3.01, 0.22, 2.6), (4.2, 0.16, 4), (5.4, 0.08, 7))
    ring = sum(
        gain * np.sin(2 * np.pi * hertz(note) * ratio * t) * np.exp(-5 * damping * t / seconds)
        for ratio, gain, damping in partials
    )
    return shaped(ring + 0.2 * _noise(seconds, note) * np.exp(-t / 0.003), 0.001, 0.03)


@cache
def drum(frequency, decay):
    """A skin that drops in pitch after the stroke: kick, toms and the marching bass drum."""
    t = times(6 * decay)
    phase = 2 * np.pi * np.cumsum(frequency * (1 + 1.3 * np.exp(-t / 0.018))) / RATE
    skin = np.sin(phase) * np.exp(-t / decay) + 0.4 * np.sin(1.59 * phase) * np.exp(-2.5 * t / decay)
    beater = filtered(_noise(6 * decay, 1), "bandpass", (500, 4000)) * np.exp(-t / 0.008)
    return shaped(np.tanh(1.5 * skin) + 0.6 * beater, 0.0005, decay)


@cache
def snare(stroke):
    t = times(0.3)
    wires = filtered(_noise(0.3, stroke), "bandpass", (1100, 9000)) * np.exp(-t / 0.06)
    head = (np.sin(2 * np.pi * 205 * t) + 0.6 * np.sin(2 * np.pi * 345 * t)) * np.exp(-t / 0.035)
    return shaped(wires + 0.7 * head, 0.0005, 0.05)


@cache
def cymbal(decay):
    t, random = times(5 * decay), np.random.default_rng(7)
    metal = unit(sum(np.sin(2 * np.pi * f * t + f) for f in random.uniform(3000, 12000, 60)))
    return shaped(filtered(0.5 * metal + _noise(5 * decay, 8), "highpass", 4200) * np.exp(-t / decay), 0.001, decay)


def clap(random):
    t, ring = times(0.07), random.uniform(800, 2200)
    return unit(filtered(random.normal(size=len(t)), "bandpass", (0.7 * ring, 1.6 * ring), 1) * np.exp(-t / 0.009))
