"""Films the real game through tevra-drive, for the tutorial."""

import json
import subprocess
from dataclasses import dataclass, field
from pathlib import Path

import programs
from film import FRAME_RATE

SIZE = 960 + 540j
# A whole number of steps to each frame of the film.
STEPS_PER_SECOND = 3 * FRAME_RATE
PATIENCE = 40
GLANCE = 0.125


@dataclass
class Take:
    """Consecutive frames, and the rectangle of the control that is then tapped."""

    frames: list = field(default_factory=list)
    tapped: list = None


class Game:
    def __init__(self, folder, seed, *more):
        self.folder, self.frame_count = Path(folder), 0
        options = ["--seed", str(seed), "--fps", str(STEPS_PER_SECOND), "--data-dir", str(self.folder / "data"),
                   "--size", f"{SIZE.real:.0f}x{SIZE.imag:.0f}", "--set", "server=", *more]
        self.process = subprocess.Popen([programs.built("tevra-drive"), *options], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.communicate()

    def do(self, command, **arguments):
        print(json.dumps({"do": command, **arguments}), file=self.process.stdin, flush=True)
        reply = json.loads(self.process.stdout.readline())
        if not reply["ok"]:
            raise SystemExit(f"tevra-drive: {reply['error']}")
        return reply

    def step(self, seconds):
        self.do("step", seconds=seconds)

    def controls(self, name):
        """Those with that name or label that a tap would reach."""
        return [seen for seen in self.do("look")["controls"] if seen["enabled"] and name in (seen["name"], seen["label"])]

    def sees(self, words):
        return any(words in seen["text"] for seen in self.do("look")["texts"])

    def wait_for(self, name):
        """A control, or else a text."""
        for _ in range(round(PATIENCE / GLANCE)):
            if self.controls(name) or self.sees(name):
                return
            self.step(GLANCE)
        raise SystemExit(f"The game never showed {name}: {self.do('look')}")

    def tap(self, name, index=0, settle=0.6):
        """Gives a take of the screen just before the tap."""
        self.wait_for(name)
        self.step(settle)
        take = self.still()
        take.tapped = x, y, width, height = self.controls(name)[index]["rect"]
        self.do("tap", x=x + width / 2, y=y + height / 2)
        return take

    def still(self):
        self.frame_count += 1
        file = self.folder / f"{self.frame_count}.png"
        self.do("shot", file=str(file))
        return Take([file])

    def roll(self, seconds, until=lambda: False):
        take = Take()
        while len(take.frames) < seconds * FRAME_RATE and not until():
            take.frames += self.still().frames
            self.step(1 / FRAME_RATE)
        return take
