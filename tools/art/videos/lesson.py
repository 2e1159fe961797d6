"""One lesson, shot by shot: the alignment, the drop, the jobs, the tell and the weak spot."""

from functools import partial
from types import SimpleNamespace

import board
import defence
import furniture
import pen as ink
import zones
from board import Board
from film import Shot
from motion import unit
from pen import Pen, between, ramp
from snap import snap_of

CHAPTERS = ("ALIGNMENT", "THE DROP", "THE JOBS", "THE TELL", "WEAK SPOT")
LEVEL_NAMES = {"Rookie": "ROOKIE", "Collegiate": "COLLEGIATE", "AllPro": "ALL PRO"}

WHOLE = Board(640 + 478j, 25.5 + 18.6j)
HALVES = (Board(324 + 434j, 16.4 + 16.2j, 1.2), Board(956 + 434j, 16.4 + 16.2j, 1.2))
HALF_SIZE = 616 + 528j
HALF_TOP = 82
THUMBNAIL = Board(320 + 272j, 13.4 + 12.2j, 1.25)
THUMBNAIL_SIZE = (640, 360)

SNAP_AT, SLOW_MOTION_SECONDS = 0.9, 3.0
REPLAY_AT, REPLAY_SECONDS = 1.0, 2.4
RUN_AT, THROW_AT, CATCH_AT = 1.9, 2.7, 3.9
# The share of a route by which a beaten defender falls behind.
STEP_BEHIND = 0.3
# From farther off than this he has no chance to follow the break.
TIGHT_COVER = 2.5


def _share(seconds, start, length):
    return min(1, max(0, (seconds - start) / length))


def _along(spots, share):
    """The part of a path that is run by then."""
    left = share * sum(abs(other - one) for one, other in zip(spots, spots[1:]))
    done = spots[:1]
    for spot in spots[1:]:
        leg = abs(spot - done[-1])
        done.append(between(done[-1], spot, min(1, left / leg)))
        left -= leg
        if left <= 0:
            break
    return done


def _yards(spot):
    return int(spot.imag + 0.5)


class Lesson:
    def __init__(self, family, script):
        self.family, self.script = family, script
        self.level = defence.FAMILIES[family]["level"]
        self.snap = snap_of(family)
        self.zones = zones.zones_of(self.snap, script["jobs"])
        self.pairs = zones.pairs_of(self.snap, script["jobs"])

    def shots(self):
        motto = self.script["motto"]
        card = partial(furniture.title_card, overline=f"{LEVEL_NAMES[self.level]} FILM ROOM", title=self.family,
                       motto=motto, badge=f"UI/Badges/{self.level}.webp")
        freeze = SNAP_AT + SLOW_MOTION_SECONDS
        return [
            Shot(f"{self.family.title()}. {motto}.", card, settles=1),
            self._chapter(0, "alignment", self._alignment, 2.6),
            self._chapter(1, "drop", self._drop, freeze + 0.6, ((freeze, "Selection"),)),
            self._chapter(2, "duties", self._duties, 3),
            self._chapter(3, "tell", self._tell, REPLAY_AT + REPLAY_SECONDS + 0.6, pause=0.6),
            self._chapter(4, "weak", self._weak_spot, CATCH_AT + 0.6, ((CATCH_AT, "RightAnswer"),), pause=1.2),
        ]

    def thumbnail(self):
        pen = Pen(*THUMBNAIL_SIZE)
        pen.paste(board.turf(THUMBNAIL))
        self._jobs(pen, THUMBNAIL, seconds=10, named=False)
        self._trails(pen, THUMBNAIL, self.snap, 1)
        board.players(pen, THUMBNAIL, self.snap, 1)
        return pen.image()

    def _chapter(self, index, key, paint, settles, effects=(), pause=0.5):
        depths = {
            name: SimpleNamespace(start=_yards(figure.start), end=_yards(figure.end))
            for name, figure in self.snap.defenders.items()
        }
        words = self.script[key]["say"].format(**depths)

        def draw(pen, seconds):
            pen.paste(board.turf(WHOLE))
            paint(pen, seconds, self.script[key])
            furniture.surround(pen, self.family, CHAPTERS, index, words)

        return Shot(words, draw, settles, effects, pause)

    def _alignment(self, pen, seconds, part):
        watched = [(self.snap.defenders[name].start, ramp(seconds, 0.7 + 0.45 * turn)) for turn, name in enumerate(part["ring"])]
        for spot, shown in watched:
            board.ring(pen, WHOLE, spot, shown)
        board.players(pen, WHOLE, self.snap, 0)
        for spot, shown in watched:
            pen.tag(f"{_yards(spot)} YDS", WHOLE.point(spot) - 2.8j * WHOLE.radius, ink.YELLOW, shown)

    @staticmethod
    def _trails(pen, view, snap, share, watched=()):
        for figure in snap.receivers.values():
            board.trail(pen, view, figure.start, figure.at(share)[0], ink.WHITE, 0.3)
        for name, figure in snap.defenders.items():
            colour, opacity = (ink.YELLOW, 1) if name in watched else ("#ff9a90", 0.75)
            board.trail(pen, view, figure.start, figure.at(share)[0], colour, opacity)

    def _replay(self, pen, view, snap, share, watched):
        self._trails(pen, view, snap, share, watched)
        for name in watched:
            board.ring(pen, view, snap.defenders[name].at(share)[0], 1)
        board.players(pen, view, snap, share)

    def _drop(self, pen, seconds, part):
        share = _share(seconds, SNAP_AT, SLOW_MOTION_SECONDS)
        self._replay(pen, WHOLE, self.snap, share, part["ring"])
        corner = complex(130, furniture.BAR_HEIGHT + 44)
        if share < 1:
            pen.tag("SLOW MOTION", corner, ink.MUTED, ramp(seconds, SNAP_AT), 30)
        else:
            flash = 1 - ramp(seconds, SNAP_AT + SLOW_MOTION_SECONDS, 0.3)
            pen.tag("FREEZE: YOUR READ", corner, ink.YELLOW, 1, 30 + 8 * flash)

    def _jobs(self, pen, view, seconds, opacity=1, named=True):
        for turn, area in enumerate(self.zones):
            board.zone(pen, view, area, ramp(seconds, 0.4 + 0.3 * turn, 0.5), opacity, named)
        for defender, receiver in self.pairs:
            ends = self.snap.defenders[defender].end, self.snap.receivers[receiver].end
            if opacity == 1:
                board.leash(pen, view, *ends, ramp(seconds, 1.2, 0.6))

    def _duties(self, pen, seconds, _):
        self._jobs(pen, WHOLE, seconds)
        blitzers = [name for name, job in self.script["jobs"].items() if job == "blitz"]
        board.players(pen, WHOLE, self.snap, 1)
        for name in blitzers:
            spot = self.snap.defenders[name].end
            aside = 3.6 * WHOLE.radius * (1 if spot.real > 0 else -1)
            pen.tag("BLITZ", WHOLE.point(spot) + aside, "#ff9a90", ramp(seconds, 0.5))
        for name, _ in self.pairs:
            spot = self.snap.defenders[name].end
            pen.tag("MAN", WHOLE.point(spot) - 2.7j * WHOLE.radius, ink.YELLOW, ramp(seconds, 1.5))

    def _tell(self, pen, seconds, part):
        pen.box(0j, complex(ink.WIDTH, ink.HEIGHT)).fill(ink.NIGHT)
        sides = ((self.snap, part["ours"], ink.LIGHT_GOLD), (snap_of(part["rival"]), part["theirs"], ink.MUTED))
        for view, (snap, verdict, colour) in zip(HALVES, sides):
            corner = complex(view.ball.real - HALF_SIZE.real / 2, HALF_TOP)
            with pen.box(corner, HALF_SIZE, 12).clipped():
                pen.paste(board.turf(view))
                self._replay(pen, view, snap, _share(seconds, REPLAY_AT, REPLAY_SECONDS), part["ring"])
                pen.box(corner + (HALF_SIZE.imag - 50) * 1j, HALF_SIZE).fill(ink.PANEL)
            pen.box(corner, HALF_SIZE, 12).stroke(colour, 3)
            pen.tag(snap.family, complex(view.ball.real, HALF_TOP + 34), colour, size=36)
            shown = ramp(seconds, REPLAY_AT + REPLAY_SECONDS)
            pen.write(verdict, complex(view.ball.real, HALF_TOP + HALF_SIZE.imag - 25), 34, colour, opacity=shown)

    def _weak_spot(self, pen, seconds, part):
        self._jobs(pen, WHOLE, seconds=10, opacity=0.3, named=False)
        holes = [(complex(x, depth), name, ramp(seconds, 0.5 + 0.35 * turn)) for turn, (x, depth, name) in enumerate(part["holes"])]
        for spot, _, shown in holes:
            board.hole(pen, WHOLE, spot, shown)
        target, goal = self.snap.receivers[part["target"]], holes[0][0]
        route = [target.end, *(complex(*spot) for spot in part["route"]), goal]
        share = _share(seconds, RUN_AT, CATCH_AT - RUN_AT)
        pen.line(WHOLE.points([target.start, *_along(route, share)])).stroke(ink.WHITE, 4.5, 0.9)
        board.players(pen, WHOLE, self.snap, 1, self._runners(part["target"], route, share))
        for spot, name, shown in holes:
            pen.tag(name, WHOLE.point(spot + 3.2j) - 6j, ink.GREEN, shown)
        if seconds > THROW_AT:
            board.football(pen, WHOLE, self.snap.quarterback.end, goal, _share(seconds, THROW_AT, CATCH_AT - THROW_AT))
        board.ring(pen, WHOLE, goal, ramp(seconds, CATCH_AT, 0.25))

    def _runners(self, receiver, route, share):
        """The target on his route, and behind him the defender who was tight on him."""
        if share == 0:
            return []
        *_, before, spot = _along(route, share)
        runners = [(self.snap.receivers[receiver], spot, unit(spot - before))]
        for chaser in (self.snap.defenders[name] for name, man in self.pairs if man == receiver):
            if abs(chaser.end - route[0]) < TIGHT_COVER:
                behind = _along(route, share * (1 - STEP_BEHIND))[-1] + (chaser.end - route[0]) * (1 - share / 2)
                runners.append((chaser, behind, unit(between(1j, unit(spot - behind), share))))
        return runners
