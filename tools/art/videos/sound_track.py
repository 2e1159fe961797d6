"""The coach's voice, and mixing it with the game's sounds. Sound is mono, as floats."""

import subprocess
from functools import cache

import numpy as np

from pictures import ASSETS

RATE = 32000
VOICE = "rms"
PACE = 0.97
VOICE_LEVEL = 0.11
PEAK = 0.85
RAW = ["-f", "f32le", "-ar", str(RATE), "-ac", "1"]
# Takes the boom out of the synthetic voice and brings its consonants forward.
POLISH = "highpass=f=75,equalizer=f=300:t=q:w=1:g=-2,equalizer=f=3200:t=q:w=1:g=4,acompressor=ratio=2.5:attack=5"


def _decoded(source, filters="anull", piped=None):
    command = ["ffmpeg", "-v", "error", "-i", str(source), "-af", filters, *RAW, "-"]
    return np.frombuffer(subprocess.run(command, input=piped, stdout=subprocess.PIPE, check=True).stdout, np.float32)


@cache
def spoken(text):
    command = ["flite", "-voice", VOICE, "--setf", f"duration_stretch={PACE}", "-t", text, "-o", "/dev/stdout"]
    speech = _decoded("-", POLISH, subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout)
    heard = np.flatnonzero(np.abs(speech) > 0.02 * np.abs(speech).max())
    speech = speech[max(0, heard[0] - RATE // 25) : heard[-1] + RATE // 12]
    return PEAK * np.tanh(speech * VOICE_LEVEL / np.sqrt(np.mean(speech**2)) / PEAK)


@cache
def game_sound(name):
    return _decoded(ASSETS / "Audio" / f"{name}.ogg")


def seconds_of(sound):
    return len(sound) / RATE


def mixed(seconds, cues):
    """`cues` are (start in seconds, sound)."""
    mix = np.zeros(round(seconds * RATE), np.float32)
    for start, sound in cues:
        rest = mix[round(start * RATE) :][: len(sound)]
        rest += sound[: len(rest)]
    return mix


def music_bed(seconds, loud_until):
    """The menu's tune, which ducks under the voice after the title and fades at the end."""
    count = round(seconds * RATE)
    times = (0, loud_until - 0.5, loud_until + 0.5, seconds - 1, seconds)
    return np.resize(game_sound("MenuMusic"), count) * np.interp(np.arange(count) / RATE, times, (0.3, 0.3, 0.08, 0.08, 0))


def save_ogg(sound, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    command = ["ffmpeg", "-v", "error", "-y", *RAW, "-i", "-", "-ar", "22050", "-c:a", "libvorbis", "-q:a", "0",
               "-fflags", "+bitexact", "-flags", "+bitexact", str(path)]
    subprocess.run(command, input=sound.astype(np.float32).tobytes(), check=True)
