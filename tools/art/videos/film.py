"""Cuts narrated shots together and encodes them as H.264 and AAC."""

import subprocess
import tempfile
from dataclasses import dataclass
from itertools import accumulate
from typing import Callable

import sound_track
from pen import HEIGHT, WIDTH, Pen, ramp

FRAME_RATE = 24
DISSOLVE = 0.3
LEAD_IN = 0.3
# One thread and no version stamps: the same sources then give the same bytes.
ENCODING = (
    "-vf scale=out_color_matrix=bt601:flags=fast_bilinear -c:v libx264 -preset veryfast -tune animation "
    f"-g {4 * FRAME_RATE} -pix_fmt yuv420p -colorspace smpte170m -threads 1 -c:a aac -b:a 48k "
    "-fflags +bitexact -flags +bitexact -movflags +faststart -f mp4"
).split()


@dataclass
class Shot:
    """`draw(pen, seconds)` paints it. It lasts as long as its words, and at least until `settles`, when it stands still."""

    words: str
    draw: Callable
    settles: float
    # (seconds, the name of one of the game's sounds)
    effects: tuple = ()
    pause: float = 0.35

    @property
    def seconds(self):
        return max(self.settles, LEAD_IN + sound_track.seconds_of(sound_track.spoken(self.words))) + self.pause


def length_of(shots):
    return sum(shot.seconds for shot in shots)


def _sound(shots):
    seconds = length_of(shots)
    cues = [(0, sound_track.music_bed(seconds, shots[0].seconds))]
    for start, shot in zip(accumulate((shot.seconds for shot in shots), initial=0), shots):
        cues.append((start + LEAD_IN, sound_track.spoken(shot.words)))
        cues += [(start + at, sound_track.game_sound(name) * 0.35) for at, name in shot.effects]
    return sound_track.mixed(seconds, cues).clip(-1, 1)


def _frames(shots):
    before, frame = None, 0
    for end, shot in zip(accumulate(shot.seconds for shot in shots), shots):
        pen, first = Pen(), frame
        while frame < end * FRAME_RATE:
            seconds = (frame - first) / FRAME_RATE
            if seconds <= max(shot.settles, DISSOLVE) + 1 / FRAME_RATE:
                shot.draw(pen, seconds)
                if before and seconds < DISSOLVE:
                    pen.paste(before, opacity=1 - ramp(seconds, 0, DISSOLVE))
            yield pen.surface.get_data()
            frame += 1
        before = pen.surface


def encode(shots, path, rate_factor=26):
    """A higher rate factor gives a smaller file and a softer picture."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile() as sound:
        _sound(shots).tofile(sound.name)
        pictures = ["-f", "rawvideo", "-pix_fmt", "bgr0", "-s", f"{WIDTH}x{HEIGHT}", "-r", str(FRAME_RATE), "-i", "-"]
        command = ["ffmpeg", "-v", "error", "-y", *pictures, *sound_track.RAW, "-i", sound.name, *ENCODING,
                   "-crf", str(rate_factor), str(path)]
        with subprocess.Popen(command, stdin=subprocess.PIPE) as encoder:
            for frame in _frames(shots):
                encoder.stdin.write(frame)
        if encoder.returncode:
            raise SystemExit(f"Could not encode {path}")
