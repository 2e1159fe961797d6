"""The menu theme and the marching band's tunes.

A tune is a row of "note:length" with lengths in sixteenths and "-" for a rest. A rhythm has one sign a sixteenth:
"X" a stroke, "x" a soft one.
"""

import instruments as play
from instruments import pitch
from studio import Mix, in_room

STEPS_PER_BAR = 16
CHORDS = {
    "Dm": "D3 F3 A3", "Bb": "Bb2 D3 F3", "F": "F3 A3 C4", "C": "C3 E3 G3", "Gm": "G2 Bb2 D3", "A": "A2 C#3 E3",
    "Eb": "Eb3 G3 Bb3", "Cm": "C3 Eb3 G3", "Ab": "Ab2 C3 Eb3",
}  # fmt: skip

THEME_TEMPO = 112
THEME_CALL = (
    "D4:3 D4:1 A4:6 G4:2 F4:2 G4:2  F4:3 D4:3 Bb3:6 -:2 D4:2  C4:3 F4:3 A4:4 C5:4 A4:2  G4:10 -:2 E4:2 C4:2 "
    "D4:3 D4:1 A4:6 G4:2 A4:2 C5:2  D5:6 C5:2 Bb4:4 F4:4  G4:3 Bb4:3 D5:4 C5:2 Bb4:2 G4:2  A4:12 -:4"
)
THEME_ANSWER = (
    "D5:6 F5:6 D5:4  E5:6 C5:6 G4:4  A4:3 C5:3 F5:6 E5:2 C5:2  D5:12 -:2 A4:2 "
    "Bb4:3 D5:3 F5:6 D5:2 F5:2  G5:6 E5:6 C5:4  D5:3 Bb4:3 G4:4 Bb4:2 D5:4  C#5:6 E5:2 A4:6 -:2"
)
# Chords, tune, and whether the whole orchestra plays.
THEME = (
    ("Dm Dm Bb C", "", False),
    ("Dm Bb F C Dm Bb Gm A", THEME_CALL, False),
    ("Bb C F Dm Bb C Gm A", THEME_ANSWER, True),
    ("Dm Bb F C Dm Bb Gm A", THEME_CALL, True),
)

# Tempo, chords and tune. The drums carry on alone to the end of the eighth bar.
BAND_TUNES = (
    (126, "Bb Eb Bb F Eb Bb",
     "F4:3 F4:1 Bb4:4 D5:4 Bb4:4  Eb5:3 D5:1 C5:2 Bb4:2 G4:8  F4:3 Bb4:1 D5:4 F5:4 D5:4  C5:4 A4:2 C5:2 F4:8 "
     "G4:3 Bb4:1 Eb5:4 D5:2 C5:2 A4:4  Bb4:8 -:4 Bb4:2 -:2"),
    (116, "Cm Cm Ab Bb Cm Cm",
     "C5:2 -:1 C5:2 -:1 G4:2 Bb4:2 C5:4 -:2  Eb5:3 D5:3 C5:2 G4:6 -:2  Ab4:2 -:1 Ab4:2 -:1 C5:2 Eb5:6 -:2 "
     "D5:3 Bb4:3 F4:2 Bb4:4 D5:4  C5:2 -:1 C5:2 -:1 G4:2 Eb5:4 D5:4  C5:8 -:8"),
    (134, "F Bb F C C F",
     "A4:2 C5:2 F5:6 C5:2 A4:4  Bb4:2 D5:2 F5:6 D5:2 Bb4:4  C5:3 C5:1 A4:4 F4:4 A4:4  G4:4 C5:4 E5:8 "
     "G5:3 E5:1 C5:4 D5:4 E5:4  F5:6 -:2 F5:2 -:6"),
    (120, "Gm Gm Eb F Gm Gm",
     "G4:6 D5:6 Bb4:4  C5:2 Bb4:2 A4:2 Bb4:2 G4:6 -:2  G4:6 Eb5:6 Bb4:4  C5:3 A4:3 C5:2 F5:8 "
     "D5:3 D5:3 Bb4:2 C5:3 A4:3 F4:2  G4:8 -:4 G4:2 -:2"),
)  # fmt: skip
CADENCE = (132, "", "")
BAND_BARS = 8
SNARE_PATTERNS = ("X.xxX.x.X.xxX.xx", "X.xxX.xxXxxxX.X.", "XxxXxxX.XxxXxxX.", "X.X.xxxxXxxxXXXX")


class Score(Mix):
    def __init__(self, tempo, bars):
        self.step = 15 / tempo
        super().__init__(bars * STEPS_PER_BAR * self.step)

    def rhythm(self, bar, pattern, sound_at, gain, pan=0.0):
        for step, sign in enumerate(pattern):
            if sign != ".":
                self.add(
                    sound_at(step), (bar * STEPS_PER_BAR + step) * self.step, gain * (1 if sign == "X" else 0.45), pan
                )

    def tune(self, bar, notes, instrument, gain, pan=0.0, shift=0):
        step = bar * STEPS_PER_BAR
        for name, length in (word.split(":") for word in notes.split()):
            if name != "-":
                self.add(instrument(pitch(name) + shift, int(length) * self.step * 0.92), step * self.step, gain, pan)
            step += int(length)


def _triad(chord):
    return [pitch(name) for name in CHORDS[chord].split()]


def _theme_drums(score, bar, full):
    turning = bar % 4 == 3
    score.rhythm(bar, "X.....X.X.x...x." if full else "X.....X.X.......", lambda _: play.drum(54, 0.09), 1.0)
    score.rhythm(bar, "....X..x.x..XxXX" if turning else "....X..x....X..x", play.snare, 0.75, 0.1)
    score.rhythm(bar, "XxXxXxXxXxXxXxXx" if full else "x.X.x.X.x.X.x.X.", lambda _: play.cymbal(0.022), 0.15, -0.4)
    if turning:
        score.rhythm(bar, "........X.XX.XX.", lambda step: play.drum(230 - 9 * step, 0.1), 0.5, -0.3)
    if bar % 4 == 0:
        score.rhythm(bar, "X", lambda _: play.cymbal(0.6), 0.28, 0.4)
        score.rhythm(bar, "X", lambda _: play.drum(73, 0.3), 0.5)


def _theme_harmony(score, bar, chord, full):
    root, third, fifth = _triad(chord)
    figure = (root, root, fifth, root, root + 12, root, fifth, third)
    score.rhythm(bar, "X.xX..X.X.xX..X.", lambda _: play.bass(root - 12, 1.5 * score.step), 0.26)
    score.rhythm(
        bar, "XxxXxxXxXxxXxxXx", lambda step: play.strings(figure[step % 8] + 12, 0.6 * score.step), 0.13, -0.55
    )
    for note, pan in ((root, -0.6), (third + 12, 0.2), (fifth, 0.7)):
        score.rhythm(bar, "X", lambda _: play.strings(note, STEPS_PER_BAR * score.step, 0.25), 0.05, pan)
        if full:
            score.rhythm(bar, "X.....X.....x...", lambda _: play.brass(note, 1.6 * score.step, 0.7), 0.1, 0.5)


def menu_theme():
    score, bar = Score(THEME_TEMPO, sum(len(chords.split()) for chords, _, _ in THEME)), 0
    for chords, tune, full in THEME:
        score.tune(bar, tune, play.brass, 0.27, 0.1)
        if full:
            score.tune(bar, tune, play.brass, 0.14, -0.25, shift=-12)
            score.tune(bar, tune, lambda note, _: play.bell(note, 0.9), 0.1, 0.45, shift=12)
        for chord in chords.split():
            _theme_drums(score, bar, full)
            _theme_harmony(score, bar, chord, full)
            bar += 1
    return in_room(score.samples, 1.7, 0.26)


def band(tempo, chords, tune):
    """Eight bars of a marching band, dry."""
    score = Score(tempo, BAND_BARS)
    score.tune(0, tune, play.brass, 0.34, 0.3)
    score.tune(0, tune, play.brass, 0.2, 0.55, shift=-12)
    for bar, chord in enumerate(chords.split()):
        root, third, fifth = _triad(chord)
        score.rhythm(
            bar, "X...X...X...X...", lambda step: play.brass((fifth if step % 8 else root) - 12, 0.2, 0.25), 0.24, 0.4
        )
        for note in (third, fifth):
            score.rhythm(bar, "..X...X...X...X.", lambda _: play.brass(note + 12, 0.09, 0.6), 0.09, 0.1)
    for bar in range(BAND_BARS):
        score.rhythm(bar, SNARE_PATTERNS[bar % 4], play.snare, 0.6, 0.35)
        score.rhythm(
            bar, "X...X...X..X..X." if bar % 2 else "X...X...X...X...", lambda _: play.drum(72, 0.11), 0.7, 0.3
        )
        score.rhythm(bar, "X......." if bar % 2 else "X.......x", lambda _: play.cymbal(0.25), 0.16, 0.5)
        if bar >= len(chords.split()):
            score.rhythm(bar, "..Xx..X..XxX.X.X", lambda step: play.drum(290 - 9 * step, 0.06), 0.5, 0.1)
    return score.samples
