"""The telestrator: a field seen from high behind the offence, the players on it, and the coach's marks."""

import cmath
from dataclasses import dataclass
from functools import cache

import pen as ink
from motion import unit
from pen import Pen, between, rounded
from records import SIDELINE, Side

# Yards from the line of scrimmage to the camera; nearer is a stronger perspective.
CAMERA_DISTANCE = 105
BALL_ON = 30
HASH = 3.08
NUMBERS = 19.5
TURF = ("#1c5c37", "#195231")
SURROUND = "#0d2a22"
KITS = {
    Side.OFFENSE: ("#ffffff", "#c6cfdf", "#6f7c98", ink.PANEL),
    Side.DEFENSE: ("#f2564f", "#c62a30", "#701419", ink.WHITE),
}
TOKEN_YARDS = 0.72
TILT = 0.9


@dataclass(frozen=True)
class Board:
    """`ball` is the ball's pixel, and `yard` a yard's width and depth there."""

    ball: complex
    yard: complex
    token_scale: float = 1

    def nearness(self, spot):
        return CAMERA_DISTANCE / (CAMERA_DISTANCE + spot.imag)

    def point(self, spot):
        return self.ball + complex(spot.real * self.yard.real, -spot.imag * self.yard.imag) * self.nearness(spot)

    def points(self, spots):
        return [self.point(spot) for spot in spots]

    @property
    def radius(self):
        return TOKEN_YARDS * self.yard.real * self.token_scale


def _markings(pen, board):
    def rule(one, other, width, opacity):
        pen.line(board.points((one, other))).stroke(ink.WHITE, width, opacity)

    for depth in range(-20, 50):
        if depth % 5 == 0:
            rule(complex(-SIDELINE, depth), complex(SIDELINE, depth), 1.6, 0.28)
        for x in () if depth % 5 == 0 else (-SIDELINE + 0.8, -HASH, HASH, SIDELINE - 0.8):
            rule(complex(x - 0.3, depth), complex(x + 0.3, depth), 1.2, 0.2)
    for side in (-1, 1):
        rule(complex(side * SIDELINE, -20), complex(side * SIDELINE, 50), 4, 0.6)
        for depth in range(-10, 50, 10):
            spot, line = complex(side * NUMBERS, depth), BALL_ON + depth
            pen.context.save()
            pen.context.translate(board.point(spot).real, board.point(spot).imag)
            pen.context.scale(board.nearness(spot), board.nearness(spot) ** 2 * board.yard.imag / board.yard.real)
            pen.context.rotate(-side * cmath.pi / 2)
            pen.write(f"{min(line, 100 - line) // 10} 0", 0j, board.yard.real * 2.6, opacity=0.16)
            pen.context.restore()


@cache
def turf(board):
    pen = Pen()
    pen.box(0j, complex(ink.WIDTH, ink.HEIGHT)).fill(SURROUND)
    for band, depth in enumerate(range(-20, 50, 5)):
        pen.line(board.points(rounded(complex(-SIDELINE, depth), complex(2 * SIDELINE, 5.1), 0))).fill(TURF[band % 2])
    _markings(pen, board)
    pen.line(board.points((complex(-SIDELINE), complex(SIDELINE)))).stroke(ink.BLUE, 3, 0.75)
    far, near = board.point(34j), board.point(-12j)
    pen.box(0j, complex(ink.WIDTH, ink.HEIGHT))
    pen.shade(far, near, (ink.NIGHT, 0.6), (ink.NIGHT, 0.1), (ink.NIGHT, 0), (ink.NIGHT, 0.35))
    return pen.surface


def token(pen, board, figure, spot, facing):
    """A player: a puck with his letters, and a nose that points the way he faces."""
    light, dark, rim, lettering = KITS[figure.side]
    radius = board.radius * (0.86 if figure.is_lineman else 1)
    ground = board.point(spot)
    top = ground - 0.16j * radius
    pen.oval(ground + complex(0.15, 0.3) * radius, radius * 1.1, radius * TILT).fill(ink.NIGHT, 0.35)
    pen.oval(ground + 0.1j * radius, radius, radius * TILT).fill(rim)
    if not figure.is_lineman:
        way = unit(board.point(spot + facing) - ground) * radius
        pen.line([top + way * 1.62, top + way * (0.55 + 0.7j), top + way * (0.55 - 0.7j)], closed=True)
        pen.stroke(rim, 2.5).fill(light)
    pen.oval(top, radius, radius * TILT).stroke(rim, 2).shade(top - radius * 1j, top + radius * 1j, (light, 1), (dark, 1))
    pen.write(figure.letters, top, radius * 1.22, lettering)


def players(pen, board, snap, share, moved=()):
    """Both teams at a share of the way to the freeze. `moved` holds (figure, spot, facing) for those who are elsewhere."""
    elsewhere = {id(figure): place for figure, *place in moved}
    places = [(figure, *elsewhere.get(id(figure), figure.at(share))) for figure in snap.everyone()]
    for figure, spot, facing in sorted(places, key=lambda place: (place[0].side == Side.DEFENSE, -place[1].imag)):
        token(pen, board, figure, spot, facing)


def ring(pen, board, spot, shown):
    radius = board.radius * between(3, 1.75, shown)
    pen.oval(board.point(spot), radius, radius * TILT).fill(ink.YELLOW, 0.16 * shown)
    pen.stroke(ink.NIGHT, 6, 0.3 * shown).stroke(ink.YELLOW, 3.5, shown)


def trail(pen, board, start, spot, colour, opacity):
    """Where a player has come from."""
    if abs(spot - start) > TOKEN_YARDS:
        pen.line(board.points((start, spot))).stroke(colour, board.radius * 0.24, opacity)
        pen.oval(board.point(start), board.radius * 0.3, board.radius * 0.3 * TILT).fill(colour, opacity)


def zone(pen, board, area, shown, opacity=1, named=True):
    """Grows out of its defender."""
    gap = complex(0.25, 0.25)
    corner, size = complex(area.left, area.near), complex(area.right - area.left, area.far - area.near)
    outline = [between(area.defender, spot, shown) for spot in rounded(corner + gap, size - 2 * gap, 1.6)]
    colour = ink.BLUE if area.is_deep else ink.LIGHT_GOLD
    pen.line(board.points(outline), closed=True).fill(colour, 0.27 * shown * opacity)
    pen.stroke(colour, 2.5, 0.9 * shown * opacity)
    if named:
        pen.tag(area.name, board.point(_name_spot(area)), colour, shown * opacity)


def _name_spot(area):
    middle = (area.left + area.right) / 2
    if area.is_deep:
        return complex(middle, area.far - 2.6)
    if area.name == "FLAT":
        return complex(area.left + 3 if middle < 0 else area.right - 3, area.near + 1.8)
    crowded = area.defender.imag - area.near < 3
    return complex(middle, area.far - 1.8 if crowded else area.near + 1.3)


def leash(pen, board, defender, receiver, shown):
    """Ties a defender to his man."""
    pen.line(board.points((defender, between(defender, receiver, shown))))
    pen.stroke(ink.YELLOW, board.radius * 3.3, 0.34 * shown)


def hole(pen, board, spot, shown):
    outline = [spot + complex(3.6 * (1j ** (step / 9)).real, 3 * (1j ** (step / 9)).imag) * shown for step in range(36)]
    pen.line(board.points(outline), closed=True).fill(ink.GREEN, 0.33 * shown)
    pen.stroke(ink.GREEN, 3, shown, dashes=(10, 8))


def football(pen, board, start, goal, share):
    """The pass, with its shadow on the ground."""
    def in_the_air(part):
        return board.point(between(start, goal, part)) - 4j * part * (1 - part) * abs(goal - start) * 3

    pen.line([in_the_air(share * step / 24) for step in range(25)]).stroke(ink.WHITE, 3, 0.8, dashes=(1, 9))
    if share < 1:
        pen.oval(board.point(between(start, goal, share)), 10, 5).fill(ink.NIGHT, 0.35)
        pen.paste(ink.art("UI/Football.png", 44), in_the_air(share) - (22 + 22j))
