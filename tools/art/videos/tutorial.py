"""The tutorial: one down of a quick game, filmed in the real game, with a finger that shows what to do."""

import tempfile
from functools import partial

import cairo

import film
import furniture
import pen as ink
from film import FRAME_RATE, Shot
from footage import SIZE, Game
from pen import between, ramp

CHAPTERS = ("START", "CALL", "SNAP", "READ", "RESULT")
SEED = 3
# Moving turf costs far more than a diagram does.
RATE_FACTOR = 32
CORNER = complex((ink.WIDTH - SIZE.real) / 2, (furniture.BAR_HEIGHT + furniture.CAPTION_TOP - SIZE.imag) / 2)
SWIPE = (complex(0.62 * SIZE.real, 0.78 * SIZE.imag), complex(0.62 * SIZE.real, 0.4 * SIZE.imag))
SWIPE_AT, SWIPE_SECONDS = 2.2, 0.6
REACH_SECONDS = 0.7
HAND_WIDTH = 84
FINGER_TIP = complex(0.42, 0.08) * HAND_WIDTH


def _screen(pen, take, seconds=0):
    frame = take.frames[min(len(take.frames) - 1, int(seconds * FRAME_RATE))]
    pen.paste(ink.art("UI/Backgrounds/Chalkboard.jpg", ink.WIDTH))
    with pen.box(CORNER, SIZE, 8).stroke(ink.GOLD, 4).clipped():
        pen.paste(cairo.ImageSurface.create_from_png(str(frame)), CORNER)


def _finger(pen, point, opacity):
    pen.paste(ink.cursor(HAND_WIDTH), CORNER + point - FINGER_TIP, opacity)


def _tapping(takes, first_at, period=0):
    """Each take's control is pressed in turn."""
    def paint(pen, seconds):
        turn = min(len(takes) - 1, max(0, int((seconds - first_at - 0.4) / period + 1))) if period else 0
        take, pressed_at = takes[turn], first_at + turn * period
        _screen(pen, take)
        x, y, width, height = take.tapped
        goal = complex(x + width * 0.6, y + height * 0.6)
        reach, ripple = ramp(seconds, pressed_at - REACH_SECONDS, REACH_SECONDS), ramp(seconds, pressed_at)
        pen.box(CORNER + complex(x - 3, y - 3), complex(width + 6, height + 6), 10).stroke(ink.YELLOW, 4, reach)
        pen.oval(CORNER + goal, 46 * ripple).fill(ink.WHITE, 0.7 * (1 - ripple))
        _finger(pen, goal + (70 + 60j) * (1 - reach), reach)

    return paint, first_at + (len(takes) - 1) * period + 0.5


def _swiping(before, after):
    snap_at = SWIPE_AT + SWIPE_SECONDS

    def paint(pen, seconds):
        _screen(pen, before if seconds < snap_at else after, max(0, seconds - snap_at))
        tip = between(*SWIPE, ramp(seconds, SWIPE_AT, SWIPE_SECONDS))
        shown = ramp(seconds, SWIPE_AT - 0.6) - ramp(seconds, snap_at, 0.3)
        pen.line([CORNER + SWIPE[0], CORNER + tip]).stroke(ink.YELLOW, 14, 0.7 * shown)
        _finger(pen, tip, shown)

    return paint, snap_at + len(after.frames) / FRAME_RATE


def _ringing(take, groups):
    """`groups` are (seconds, label, pixels)."""
    def paint(pen, seconds):
        _screen(pen, take)
        for start, label, pixels in groups:
            shown = ramp(seconds, start)
            for pixel in pixels:
                pen.oval(CORNER + pixel, between(44, 24, shown)).stroke(ink.NIGHT, 7, 0.4 * shown).stroke(ink.YELLOW, 3.5, shown)
                pen.tag(label, CORNER + pixel - 42j, ink.YELLOW, shown, 22)

    return paint, groups[-1][0] + 1.4


def _playing(take):
    return (lambda pen, seconds: _screen(pen, take, seconds)), len(take.frames) / FRAME_RATE


def _shot(chapter, words, action):
    paint, settles = action

    def draw(pen, seconds):
        paint(pen, seconds)
        furniture.surround(pen, "HOW TO PLAY", CHAPTERS, CHAPTERS.index(chapter), words)

    return Shot(words, draw, settles)


def _keys(match):
    """The safeties and the corners, as they stand on the screen."""
    def seen(*roles):
        return [complex(*player["screen"]) for player in match["players"] if player["role"] in roles and player["screen"]]

    backs = sorted(seen("DB"), key=lambda pixel: pixel.real)
    if not backs:
        raise SystemExit("The tutorial cannot be filmed: the secondary is out of sight at the freeze")
    return (1.9, "SAFETY", seen("FS", "SS")), (3.3, "CORNER", [backs[0], backs[-1]])


def _one_down(game):
    game.tap("Start")
    start = game.tap("Quick Game", settle=2)
    yield _shot("START", "Choose Quick Game for one match, or Season to play for the title.", _tapping([start], 1.6))
    for control in ("Continue", "Skip Intro"):
        game.tap(control, settle=1)
    call = [game.tap("5 Step"), game.tap("PlayItem", 1), game.tap("PlayItem", 1)]
    yield _shot("CALL", "Pick a playbook, then a play, then a formation. Watch the play clock.", _tapping(call, 1, 1.4))

    game.wait_for("Swipe up")
    game.step(1.5)
    line_up = game.still()
    game.do("drag", **{"from": (SWIPE[0].real, SWIPE[0].imag), "to": (SWIPE[1].real, SWIPE[1].imag)})
    drop = game.roll(4, until=lambda: game.controls("Answer"))
    yield _shot("SNAP", "Look over the defense, then swipe up to snap the ball.", _swiping(line_up, drop))

    game.step(0.6)
    match = game.do("state")["match"]
    answer = game.tap(match["answer"], settle=0)
    yield _shot("READ", "The play freezes. Find the safeties, then check the corners.", _ringing(answer, _keys(match)))
    yield _shot("READ", "Now tap the coverage, before your time runs out.", _tapping([answer], 2.4))
    words = "Get it right, and your pass is complete. Be wrong or late, and you risk a sack or a turnover."
    yield _shot("RESULT", words, _playing(game.roll(5.5)))
    yield _shot("RESULT", "Gain ten yards in four downs, and drive for the end zone.", _tapping([game.tap("Continue")], 3))


def _coach_room(game):
    game.step(4)
    words = "Not sure what you saw? Visit me in the coach room, from the season screen."
    return _shot("RESULT", words, _playing(game.still()))


def bake(path):
    card = partial(furniture.title_card, overline="TUTORIAL", title="HOW TO PLAY", motto="See it. Read it. Beat it.",
                   badge="UI/LogoMark.png")
    with tempfile.TemporaryDirectory() as first, tempfile.TemporaryDirectory() as second:
        with Game(first, SEED) as match, Game(second, SEED, "--scene", "VCClassRoom") as room:
            shots = [Shot("Welcome, quarterback. Here is how to play.", card, settles=1), *_one_down(match), _coach_room(room)]
        film.encode(shots, path, RATE_FACTOR)
