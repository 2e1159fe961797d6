"""Draws a formation play's record as the picker shows it."""

from itertools import islice

from PIL import Image, ImageDraw

import motion
import offence
from motion import unit
from records import ELIGIBLE, LINEMEN, SIDELINE, PathType, Role

SIZE = (480, 300)
OVERSAMPLING = 3
SHADES = 12
YARD = 9.2
SCRIMMAGE_ROW = 214
HASH_X = 4.55
LONGEST_CURVE_SECONDS = 8

TURF = ((15, 25, 46), (18, 30, 54))
MARKING = (40, 56, 88)
SCRIMMAGE = (64, 104, 168)
LINEMAN = (150, 163, 188)
WHITE = (244, 246, 250)
LIGHT_GOLD = (252, 212, 133)
ORANGE = (236, 146, 74)
SKY = (118, 200, 240)
COLOURS = {Role.WR: LIGHT_GOLD, Role.TE: ORANGE, Role.HB: SKY, Role.FB: SKY, Role.QB: WHITE}

MARKER_RADIUS = 0.7
ROUTE_WIDTH = 0.38
THIN_WIDTH = 0.24
ARROW_LENGTH = 1.45
CASING = 0.3


class Canvas:
    """A piece of the field, drawn on in yards from the ball."""

    def __init__(self, ball_x, size=SIZE, yard=YARD, scrimmage_row=SCRIMMAGE_ROW):
        self.ball_x, self.size, self.yard = ball_x, size, yard * OVERSAMPLING
        self.origin = complex(size[0] / 2 + ball_x * yard, scrimmage_row) * OVERSAMPLING
        self.image = Image.new("RGB", (size[0] * OVERSAMPLING, size[1] * OVERSAMPLING), TURF[0])
        self.draw = ImageDraw.Draw(self.image)
        self._mark_field()

    def _pixel(self, spot):
        pixel = self.origin + spot.conjugate() * self.yard
        return pixel.real, pixel.imag

    def polygon(self, corners, colour):
        self.draw.polygon([self._pixel(corner) for corner in corners], fill=colour)

    def disc(self, centre, radius, colour):
        corner = complex(-radius, radius)
        self.draw.ellipse([self._pixel(centre + corner), self._pixel(centre - corner)], fill=colour)

    def line(self, spots, width, colour):
        self.draw.line([self._pixel(spot) for spot in spots], fill=colour, width=round(width * self.yard))
        for spot in spots:
            self.disc(spot, width / 2, colour)

    def arrow(self, tip, heading, length, colour):
        base, wing = tip - heading * length, heading * 1j * length * 0.48
        self.polygon([tip, base + wing, base - wing], colour)

    def finished(self):
        return self.image.reduce(OVERSAMPLING)

    def _mark_field(self):
        left, right = -SIDELINE - self.ball_x, SIDELINE - self.ball_x
        for depth in range(-10, 30, 10):
            near, far = depth * 1j, (depth + 5) * 1j
            self.polygon([left + near, right + near, right + far, left + far], TURF[1])
        for depth in range(-10, 30):
            if depth % 5 == 0:
                self.line([complex(left, depth), complex(right, depth)], 0.11, MARKING)
            for x in (-HASH_X - self.ball_x, HASH_X - self.ball_x):
                self.line([complex(x - 0.3, depth), complex(x + 0.3, depth)], 0.1, MARKING)
        self.line([complex(left), complex(right)], 0.17, SCRIMMAGE)


def _path_run(player, ball_x):
    """The way the player really goes, from his spot to his last handle."""
    if player.path == PathType.CURVE and len(player.route) >= 3:
        spots = [player.spot]
        for spot, _ in islice(motion.track(player), 0, round(LONGEST_CURVE_SECONDS / motion.STEP), 6):
            spots.append(spot)
            if abs(spot - player.route[2]) < motion.ARRIVAL:
                break
        return spots
    if player.path in (PathType.STRAIGHT, PathType.BLOCK):
        return [player.spot, *(motion.within_limits(handle, ball_x) for handle in player.route)]
    return [player.spot]


def _trimmed(spots, length):
    """The path without its last `length` yards, so that an arrow's tip stays sharp."""
    spots = list(spots)
    while len(spots) > 2 and abs(spots[-1] - spots[-2]) < length:
        length -= abs(spots.pop() - spots[-1])
    return [*spots[:-1], spots[-1] - unit(spots[-1] - spots[-2]) * length]


def _draw_route(canvas, player, colour):
    """Draws all but a receiver's arrowhead, and returns that as (tip, heading): no other route may cross over it."""
    spots = _path_run(player, canvas.ball_x)
    if len(spots) < 2:
        return None
    tip, heading = spots[-1], unit(spots[-1] - spots[-2])
    if player.role != Role.QB and (player.blocks() or player.path == PathType.BLOCK):
        canvas.line(spots, THIN_WIDTH, colour)
        canvas.line([tip + heading * 0.48j, tip - heading * 0.48j], THIN_WIDTH, colour)
    elif player.role == Role.QB:
        canvas.line(_trimmed(spots, 0.5), THIN_WIDTH, colour)
        canvas.arrow(tip, heading, 0.8, colour)
    else:
        shaft = _trimmed(spots, ARROW_LENGTH * 0.7)
        canvas.line(shaft, ROUTE_WIDTH + CASING, TURF[0])
        canvas.line(shaft, ROUTE_WIDTH, colour)
        return tip, unit(tip - shaft[-1])
    return None


def _draw_marker(canvas, player, colour):
    if player.role == Role.C:
        canvas.polygon([player.spot + corner * 0.6 for corner in (1 + 1j, 1 - 1j, -1 - 1j, -1 + 1j)], colour)
        return
    canvas.disc(player.spot, MARKER_RADIUS + 0.14, TURF[0])
    canvas.disc(player.spot, MARKER_RADIUS, colour)
    if player.role in LINEMEN:
        canvas.disc(player.spot, MARKER_RADIUS - THIN_WIDTH, TURF[0])


def _palette():
    """Each ink fading into the turf: one palette for all diagrams, so that their grounds match."""
    inks = (MARKING, SCRIMMAGE, LINEMAN, WHITE, LIGHT_GOLD, ORANGE, SKY)
    fades = [
        round(ground + (full - ground) * shade / SHADES)
        for ink in inks
        for shade in range(2, SHADES + 1)
        for ground, full in zip(TURF[0], ink)
    ]
    palette = Image.new("P", (1, 1))
    palette.putpalette([*TURF[0], *TURF[1], *fades])
    return palette


def draw_play(record, ball_x, play_action):
    players = sorted(motion.place_offence(record["playPlayerData"]), key=lambda player: player.role in ELIGIBLE)
    quarterback = next(player for player in players if player.role == Role.QB)
    canvas, arrowheads = Canvas(ball_x), []
    for player in players:
        if play_action and player.role == Role.HB:
            player.path, player.route = PathType.STRAIGHT, offence.fake_run(quarterback)
        colour = COLOURS.get(player.role, LINEMAN)
        if arrowhead := _draw_route(canvas, player, colour):
            arrowheads.append((*arrowhead, ARROW_LENGTH, colour))
    for arrowhead in arrowheads:
        canvas.arrow(*arrowhead)
    for player in players:
        _draw_marker(canvas, player, COLOURS.get(player.role, LINEMAN))
    return canvas.finished().quantize(palette=_palette(), dither=Image.Dither.NONE)
