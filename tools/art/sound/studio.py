"""Mixing and mastering. Signals are arrays of samples; a finished mix has a left and a right column."""

import subprocess
from pathlib import Path

import numpy as np
from scipy import ndimage, signal

AUDIO = Path(__file__).resolve().parents[3] / "assets" / "Audio"
RATE = 32000
# Leaves room for the encoder's overshoot and for sounds that play together.
CEILING = 0.63


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def filtered(sound, kind, edges, order=2):
    return signal.sosfilt(signal.butter(order, edges, kind, fs=RATE, output="sos"), sound, axis=0)


def shaped(sound, attack, release):
    """Fades the sound in and out over times in seconds."""
    t = np.arange(len(sound)) / RATE
    return (sound.T * np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1) ** 2).T


def unit(sound):
    return sound / np.sqrt(np.mean(sound**2))


def wander(random, samples, per_second):
    """A smooth random curve of unit size that joins up with its own start."""
    return unit(signal.resample(random.normal(size=max(3, round(samples / RATE * per_second))), samples))


class Mix:
    """A stereo track. What runs over its end comes in again at its start, so that it loops without a seam."""

    def __init__(self, seconds):
        self.samples = np.zeros((round(seconds * RATE), 2))

    def add(self, sound, at, gain=1.0, pan=0.0):
        angle = (np.clip(pan, -1, 1) + 1) * np.pi / 4
        stereo = np.outer(sound, (gain * np.cos(angle), gain * np.sin(angle)))
        start = round(at * RATE) % len(self.samples)
        fits = min(len(sound), len(self.samples) - start)
        self.samples[start : start + fits] += stereo[:fits]
        self.samples[: len(sound) - fits] += stereo[fits:]


def equalised(samples, gain_at):
    """Applies a gain that depends on frequency. It treats the sound as a loop."""
    hertz = np.maximum(np.fft.rfftfreq(len(samples), 1 / RATE), 1)
    return np.fft.irfft(np.fft.rfft(samples, axis=0) * gain_at(hertz)[:, None], len(samples), axis=0)


def in_room(samples, decay, wet, brightness=4500):
    """Adds a reverberation that dies away in `decay` seconds. It treats the sound as a loop."""
    t = times(decay)[: len(samples)]
    tail = np.random.default_rng(11).normal(size=(len(t), 2)) * (np.exp(-6.9 * t / decay) * (t > 0.018))[:, None]
    tail = filtered(tail, "bandpass", (160, brightness), 1)
    response = np.fft.rfft(tail / np.linalg.norm(tail, axis=0), len(samples), axis=0)
    return np.fft.irfft(np.fft.rfft(samples, axis=0) * (1 - wet + wet * response), len(samples), axis=0)


def loudness(samples):
    """Close to LUFS: weighted as the ear hears, leaving out the quiet stretches."""
    weighted = equalised(samples, lambda f: (1 + 0.58 / (1 + (1500 / f) ** 2)) / (1 + (38 / f) ** 2))
    power = ndimage.uniform_filter1d((weighted**2).sum(axis=1), min(len(samples), round(0.4 * RATE)), mode="wrap")
    return 10 * np.log10(power[power > power.mean() / 10].mean()) - 0.7


def _limited(samples):
    reach = round(0.006 * RATE)
    gain = CEILING / np.maximum(np.abs(samples).max(axis=1), CEILING)
    gain = ndimage.uniform_filter1d(ndimage.minimum_filter1d(gain, 2 * reach + 1, mode="wrap"), reach, mode="wrap")
    return samples * gain[:, None]


def save(name, samples, level, quality=3):
    """Brings the sound to `level` LUFS, holds its peaks under the ceiling and writes it as Ogg Vorbis."""
    samples = _limited(samples * 10 ** ((level - loudness(samples)) / 20))
    path = AUDIO / f"{name}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    source = ["-t", "f32", "-r", str(RATE), "-c", "2", "-"]
    subprocess.run(
        ["sox", "-R", *source, "-C", str(quality), "--comment", "", path],
        input=samples.astype("<f4").tobytes(),
        check=True,
    )
