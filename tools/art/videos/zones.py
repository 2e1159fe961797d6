"""Lays a lesson's zones around the defenders who play them, and refuses a zone that its defender is not in."""

from dataclasses import dataclass

from records import ContentError

HALF_WIDTH = 24
FAR_EDGE = 26
DEEP_EDGE = 13.5
SHORT_EDGE = 12
# How far a zone reaches in front of its defender, at least, and to either side when it has no neighbour.
FRONT_REACH = 1.9
SIDE_REACH = 5.5

# A deep zone's name and its share of the field's width.
DEEP = {
    "post": ("DEEP MIDDLE", 1 / 2), "half": ("DEEP HALF", 1 / 2), "third": ("DEEP THIRD", 1 / 3),
    "quarter": ("QUARTER", 1 / 4), "pipe": ("MIDDLE", 1 / 4),
}
# An underneath zone's name and its near edge.
SHORT = {"flat": ("FLAT", 1), "curl": ("CURL", 3), "hook": ("HOOK", 3), "hole": ("HOLE", 2.8), "robber": ("ROBBER", 5)}


@dataclass
class Zone:
    name: str
    is_deep: bool
    defender: complex
    left: float
    right: float
    near: float
    far: float


def _from_the_left(snap, jobs, kinds):
    found = [(snap.defenders[name].end, job) for name, job in jobs.items() if job in kinds]
    return sorted(found, key=lambda pair: pair[0].real)


def _deep(players):
    total = sum(DEEP[job][1] for _, job in players)
    width = 2 * HALF_WIDTH / max(total, 1)
    left = -width * total / 2
    for spot, job in players:
        name, share = DEEP[job]
        yield Zone(name, True, spot, left, left + width * share, min(DEEP_EDGE, spot.imag - FRONT_REACH), FAR_EDGE)
        left += width * share


def _short(players, deep):
    spots = [spot.real for spot, _ in players]
    borders = [None, *((one + other) / 2 for one, other in zip(spots, spots[1:])), None]
    for (spot, job), left, right in zip(players, borders, borders[1:]):
        reach = 2 * HALF_WIDTH if job == "flat" else SIDE_REACH
        left = max(-HALF_WIDTH, spot.real - reach) if left is None else left
        right = min(HALF_WIDTH, spot.real + reach) if right is None else right
        above = [zone.near for zone in deep if zone.left < right and zone.right > left]
        name, near = SHORT[job]
        yield Zone(name, False, spot, left, right, near, min(SHORT_EDGE, *above))


def zones_of(snap, jobs):
    deep = list(_deep(_from_the_left(snap, jobs, DEEP)))
    zones = deep + list(_short(_from_the_left(snap, jobs, SHORT), deep))
    for zone in zones:
        if not (zone.left < zone.defender.real < zone.right and zone.near < zone.defender.imag < zone.far):
            raise ContentError(f"{snap.family}: the defender at {zone.defender:.1f} is outside his zone, {zone.name}")
    return zones


def pairs_of(snap, jobs):
    """The (defender, receiver) names of those who play man to man."""
    unemployed = [name for name in snap.defenders if name not in jobs and name not in snap.over]
    if unemployed:
        raise ContentError(f"{snap.family}: the lesson has no job for {unemployed}")
    return [(name, receiver) for name, receiver in snap.over.items() if name not in jobs]
