"""Crowds, made of thousands of single synthesised voices, claps and whistles in a stadium's echo."""

from dataclasses import dataclass
from functools import cache

import numpy as np
from scipy import signal

import instruments
from studio import RATE, Mix, equalised, filtered, in_room, shaped, times, unit, wander

FORMANTS = {
    "ah": (760, 1220, 2600),
    "eh": (570, 1800, 2550),
    "ee": (330, 2250, 2950),
    "oh": (520, 900, 2500),
    "oo": (320, 720, 2400),
}
VOICES_PER_KIND = 90
CHANT_BAR = 2.0


@dataclass(frozen=True)
class Venue:
    """`size` scales the number of voices; the fewer there are, the more single ones stand out."""

    size: float
    echo: float
    level: float


@dataclass(frozen=True)
class Call:
    vowels: tuple
    seconds: tuple
    pitch: tuple
    breath: float


TALK = Call(tuple(FORMANTS), (0.1, 0.34), (105, 270), 0.25)
SHOUT = Call(("ah", "eh", "oh"), (0.4, 1.3), (190, 430), 0.45)
ROAR = Call(("ah", "ah", "eh", "oh"), (1.2, 2.6), (210, 520), 0.7)
GROAN = Call(("oh", "ah"), (0.9, 1.7), (120, 250), 0.4)
BOO = Call(("oo",), (1.2, 2.3), (110, 215), 0.12)
CHANTED = (Call(("ee",), (0.3, 0.4), (215, 265), 0.4), Call(("eh",), (0.36, 0.46), (180, 225), 0.4))


def _voice(random, call):
    seconds = random.uniform(*call.seconds)
    t, tone = times(seconds), random.uniform(*call.pitch)
    arch = np.interp(t / seconds, (0, 0.2, 0.7, 1), (0.86, 1, random.uniform(0.92, 1.06), random.uniform(0.74, 0.95)))
    cycles = np.cumsum(tone * arch * (1 + 0.014 * wander(random, len(t), 22))) / RATE
    source = unit(filtered(cycles % 1 - 0.5, "highpass", 90)) + call.breath * random.normal(size=len(t))
    throat = random.uniform(0.88, 1.18)
    formants = zip(FORMANTS[random.choice(call.vowels)], (1, 0.9, 0.45 * min(1, 3 * call.breath)))
    voice = sum(gain * signal.lfilter(*signal.iirpeak(f * throat, 6, RATE), source) for f, gain in formants)
    return shaped(unit(voice), 0.16 * seconds, 0.45 * seconds)


def _whistle(random):
    t = times(random.uniform(0.35, 0.9))
    sweep = np.interp(t / t[-1], (0, 0.25, 0.75, 1), (0.72, 1, 1.02, random.uniform(0.7, 1.1)))
    frequency = random.uniform(2100, 3000) * sweep * (1 + 0.006 * wander(random, len(t), 40))
    return shaped(np.sin(2 * np.pi * np.cumsum(frequency) / RATE), 0.06, 0.15)


@cache
def _bank(kind):
    """Many takes of a `Call`, or of a function that makes a sound."""
    random = np.random.default_rng(21)
    return [_voice(random, kind) if isinstance(kind, Call) else kind(random) for _ in range(VOICES_PER_KIND)]


def _scatter(mix, random, kind, moments, gain):
    for moment in moments:
        nearness = min(random.lognormal(0, 0.55), 3)
        mix.add(_bank(kind)[random.integers(VOICES_PER_KIND)], moment, gain * nearness, random.uniform(-1, 1))


def _in_stadium(samples, venue, wet=0.62):
    def air(hertz):
        return 1 / np.hypot(1, hertz / 4200) / np.hypot(1, (70 / hertz) ** 2)

    return equalised(in_room(samples, venue.echo, wet), air)


def _chant(mix, random, venue, seconds):
    """Two shouted syllables and two claps to the bar."""
    for bar in np.arange(0, seconds, CHANT_BAR):
        for beat, (kind, gain) in enumerate(
            ((CHANTED[0], 2.6), (CHANTED[1], 3), (instruments.clap, 3), (instruments.clap, 3))
        ):
            _scatter(mix, random, kind, random.normal(bar + beat * CHANT_BAR / 4, 0.025, int(45 * venue.size)), gain)


def bed(seed, venue, band=None, chant=False, hostile=False, seconds=16):
    """A loop of the crowd between plays. A hostile one drones and jeers at the visitors."""
    random = np.random.default_rng(seed)
    seconds = seconds if band is None else len(band) / RATE
    mix = Mix(seconds)
    mood = np.exp(0.6 * wander(random, len(mix.samples), 0.45))

    def spread(per_second, eagerness=1):
        odds = mood**eagerness
        return random.choice(len(mood), int(per_second * seconds * venue.size), p=odds / odds.sum()) / RATE

    _scatter(mix, random, TALK, spread(150, 0), 1)
    _scatter(mix, random, SHOUT, spread(9), 1.3)
    _scatter(mix, random, ROAR, spread(2.5 * venue.size), 0.9)
    _scatter(mix, random, instruments.clap, spread(6 if hostile else 26, 2), 1.2)
    _scatter(mix, random, _whistle, random.uniform(0, seconds, 5), 1.1 * venue.size**0.5)
    if hostile:
        _scatter(mix, random, BOO, spread(5, 2), 1.3)
        _scatter(mix, random, GROAN, spread(5), 1.1)
    if chant:
        _chant(mix, random, venue, seconds)
    voices = unit(_in_stadium(mix.samples, venue))
    # The band is kept drier than the voices, or the echo would smear its tune and its beat.
    return voices if band is None else voices + 1.25 * unit(_in_stadium(band, venue, wet=0.33))


def outburst(seed, venue, seconds, layers):
    """A reaction that breaks out at once and dies away. Layers are (kind of sound, takes a second, gain)."""
    random = np.random.default_rng(seed)
    mix = Mix(seconds + 3 + venue.echo)
    for kind, per_second, gain in layers:
        count = int(per_second * seconds * venue.size)
        _scatter(mix, random, kind, random.triangular(0, 0, seconds - 0.8, count), gain)
        _scatter(mix, random, kind, random.uniform(0, 0.25, count // 10), gain)
    return shaped(_in_stadium(mix.samples, venue)[: len(times(seconds))], 0.02, 0.35 * seconds)


CHEERING = ((ROAR, 34, 1), (SHOUT, 16, 1), (instruments.clap, 130, 1.3), (_whistle, 0.8, 1.6))
BOOING = ((BOO, 40, 1), (GROAN, 5, 0.6), (_whistle, 0.4, 0.9))
# The home crowd groans while the few who travelled cheer.
VISITORS_SCORE = ((GROAN, 16, 1), (BOO, 12, 1), (ROAR, 5, 1.1), (instruments.clap, 30, 1.2))
