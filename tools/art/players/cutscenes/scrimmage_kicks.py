"""Punts and the kick at goal. The line of scrimmage is at z = 0, and the offence kicks toward +z."""

import numpy as np

from cutscenes.cast import OUT_OF_SIGHT
from cutscenes.contact import BLOCK_GAP, field_kick, tackle
from cutscenes.scene import Scene, Shot, glide

_SNAP = 0.55
_BALL_LEAVES = _SNAP + 0.12
_SNAPPED_FROM = (0, 0.4, -0.7)
_GOAL = (0, 7.2, 61.12)


def _line(scene, places, release_at=None):
    """The snapper and his protection, each with a rusher on him."""
    for i, x in enumerate(places):
        depth = -0.6 - 0.12 * abs(x) - (0.6 if abs(x) > 4 else 0)
        role = "C" if x == 0 else ("TE" if abs(x) > 3 else ("LG", "RT")[i % 2])
        blocker = scene.add(True, role, (x, depth), 0, "StanceCentre" if x == 0 else "StanceThreePoint")
        rusher = scene.add(False, ("DT", "DE", "NT")[i % 3], (x + 0.1, 1.0), 180, "StanceThreePoint")
        met = _SNAP + 0.5 + 0.04 * (i % 3)
        if x == 0:
            scene.hand_ball(0.0, blocker)
            blocker.play(_SNAP, "Snap").play(met, "BlockOffence")
        else:
            blocker.play(_SNAP + 0.1 + 0.03 * (i % 3), "BlockOffence")
        rusher.run(_SNAP + 0.1, {met: (x, depth + BLOCK_GAP)}, clip="BlockDefence").face(_SNAP, 180)
        if release_at:
            blocker.run(release_at + 0.1 * (i % 3), {7.5: (x * 2.4, 20 - abs(x))})
            rusher.run(release_at + 0.1, {7.5: (x * 2.4 + 1.2, 22.5 - abs(x))})
        else:
            blocker.play(2.9 + 0.1 * (i % 3), "Idle")
            rusher.play(2.8 + 0.1 * (i % 4), "SidelineHips")


def _goal_kick(clips):
    scene = Scene(clips)
    _line(scene, (-4.4, -3.3, -2.2, -1.1, 0, 1.1, 2.2, 3.3, 4.4))
    for x in (-6.5, 6.5):
        scene.add(False, "DB", (x, 1.2), 180, "StanceMan").run(_SNAP + 0.1, {2.3: (x * 0.45, -4.5)}).face(2.5, 0)
    has_it, spot = _SNAP + 0.5, (0, 0.17, -7)
    holder = scene.add(True, "QB", (0.55, spot[2]), 270, "HolderSet").play(has_it - 0.3, "Hold")
    scene.ball.fly(_BALL_LEAVES, _SNAPPED_FROM, has_it, (0.2, 0.85, -6.5))
    scene.hand_ball(has_it, holder)
    scene.ball.stand(has_it + 0.3, spot)
    kicked = has_it + 0.7
    scene.add(True, "QB", (-0.2, spot[2] - 2.3), 0, "KickerSet").play(kicked - 0.9, "PlaceKick")
    scene.ball.give(kicked, OUT_OF_SIGHT)
    scene.kick_spot, scene.signals = spot, {kicked: "GoalKickEvent"}

    def low_behind(_, share):
        return glide((-5.6, 1.5, -13), (-4.8, 1.5, -12), share), glide((0, 1.0, -6), (0, 1.3, -5), share), 4.8

    def down_the_line(_, share):
        """From straight behind the kick, the ball stays on the side of the post on which it will pass."""
        return (0, 3.4, -17), _GOAL, 27 - 7 * np.sin(share * np.pi / 2)

    scene.shots = [Shot(0, kicked + 0.3, low_behind), Shot(kicked + 0.3, kicked + 3.6, down_the_line, True, True)]
    return scene


_PUNTED, _PUNT_LANDS = _SNAP + 1.5, 5.9
_PUNT_SPOT = (0.14, 0.68, -8.75)
_RETURNER = (2.0, 38.0)


def _punt_formation(clips):
    """Up to the kick. Returns the scene, the returner and the two gunners."""
    scene = Scene(clips)
    _line(scene, (-4.2, -2.6, -1.3, 0, 1.3, 2.6, 4.2), release_at=_PUNTED + 0.3)
    scene.add(True, "FB", (-1.2, -4.6), 0, "StanceBack").play(_SNAP + 0.2, "PassSet")
    scene.add(False, "LB", (-2, 4), 180, "StanceDefence0").run(_SNAP + 0.3, {6.5: (-7, 30)})
    has_it = _PUNTED - 0.95
    punter = scene.add(True, "QB", (0, _PUNT_SPOT[2] - 2.25), 0, "StanceShotgun").play(has_it - 0.3, "Punt")
    scene.ball.fly(_BALL_LEAVES, _SNAPPED_FROM, has_it, punter.point(has_it) + (0, 0, 0.55))
    scene.hand_ball(has_it, punter)
    scene.ball.fly(_PUNTED - 0.2, np.add(_PUNT_SPOT, (0, 0.5, -0.35)), _PUNTED, _PUNT_SPOT)
    gunners = []
    for side in (-1, 1):
        stop = np.add(_RETURNER, (4 * side, -4.5))
        gunners.append(scene.add(True, "WR", (15 * side, -0.8), 0, "StanceReceiver"))
        gunners[-1].run(_SNAP + 0.1, {1.9: (15 * side, 4.5), 4.9: (7 * side, 27), _PUNT_LANDS + 0.6: stop})
        jammer = scene.add(False, "DB", (14 * side, 2), 180, "StanceMan")
        jammer.run(_SNAP + 0.3, {2.1: (13.6 * side, 5), 5.2: (8.5 * side, 26), _PUNT_LANDS + 1: stop + (2 * side, -2)})

    def beside_punter(time, share):
        rise = np.clip((time - _PUNTED) / 0.7, 0, 1) ** 2
        place = glide((5.5, 1.2, -15), (4.6, 1.1, -14), share)
        return place, glide((0, 1.1, -8), (0, 1.4 + 1.6 * rise, -7), share), 5.6

    scene.shots = [Shot(0, _PUNTED + 0.65, beside_punter, tracer=True)]
    return scene, scene.add(False, "HB", _RETURNER, 180, "AwaitKick"), gunners


def _film_returner(scene, returner, end):
    def view(time, share):
        followed = np.mean([returner.point(time + lag, 1.7 - 0.7 * share) for lag in np.linspace(-0.3, 0.3, 13)],
                           axis=0)
        return glide((1.2, 1.3, 27), (1.4, 1.6, 25.5), share), followed, 6 - 2 * share

    scene.shots.append(Shot(_PUNT_LANDS - 1.4, end, view))


def _punt(clips):
    scene, returner, _ = _punt_formation(clips)
    scene.ball.give(_PUNTED, OUT_OF_SIGHT)
    scene.kick_spot, scene.signals = _PUNT_SPOT, {_PUNTED: "PuntKickEvent", _PUNT_LANDS - 1.39: "HideMatchBall"}
    returner.play(_PUNT_LANDS - 1.6, "FairCatch")
    scene.ball.fly(_PUNT_LANDS - 1.4, (1.3, 14.8, 21), _PUNT_LANDS, field_kick(scene, returner, _PUNT_LANDS), 1)
    _film_returner(scene, returner, _PUNT_LANDS + 0.9)
    return scene


def _punt_return(clips):
    scene, returner, gunners = _punt_formation(clips)
    scene.ball.fly(_PUNTED, _PUNT_SPOT, _PUNT_LANDS, field_kick(scene, returner, _PUNT_LANDS), 1)
    down_at = _PUNT_LANDS + 1.7
    returner.run(_PUNT_LANDS + 0.3, {down_at: np.add(_RETURNER, (0.5, -6.5))}, arriving=(0, -6))
    tackle(returner, gunners[1], _PUNT_LANDS + 0.6, down_at, "left")
    _film_returner(scene, returner, down_at + 1.3)
    return scene


def _muffed_punt(clips):
    scene, returner, _ = _punt_formation(clips)
    returner.play(_PUNT_LANDS - 0.2, "Bobble").play(_PUNT_LANDS + 0.9, "Dive")
    hands = returner.point(_PUNT_LANDS, 1.6) + (0, 0, -0.5)
    bounces = {0: hands, 0.85: hands * (1, 0, 1) + (0.2, 0.1, -0.9), 1.3: hands * (1, 0, 1) + (0.1, 0.1, -1.6)}
    scene.ball.fly(_PUNTED, _PUNT_SPOT, _PUNT_LANDS, hands, 1)
    for start, end in zip(bounces, list(bounces)[1:]):
        scene.ball.fly(_PUNT_LANDS + start, bounces[start], _PUNT_LANDS + end, bounces[end], 2)
    _film_returner(scene, returner, _PUNT_LANDS + 2.2)
    return scene


def scenes(clips):
    return {"GoalKick": _goal_kick(clips), "Punt": _punt(clips), "PuntReturn": _punt_return(clips),
            "PuntReturnIncomplete": _muffed_punt(clips)}
