"""The three kick-offs. In the story the ball is kicked from the 35 toward +z and returned toward -z."""

import numpy as np

from cutscenes.contact import BLOCK_GAP, field_kick, tackle
from cutscenes.scene import Scene, Shot, glide

_TEE = np.array([0, 0.17, -15])
_KICKED, _CAUGHT = 2.0, 5.4
_RETURNER = (2.0, 44.0)
_IN_THE_END_ZONE = (-3.0, 55.0)
_RETURNED_TO = 20
_RETURN_SPEED = 7.4
_LANES = (-22, -17.5, -13, -8.5, -4, 4, 8.5, 13, 17.5, 22)
# Where each lane's man is met, from the spot of the tackle. The one with no spot makes the tackle.
_BLOCKS = ((-13, 6), (-9, 11), (-6, 3), (-3.2, 8.5), None, (3.4, 12), (5.5, 5.5), (8.5, 9.5), (12, 2), (15, 7))
_RECEIVING = ((-19, -3), (-10, -3), (-14, 14), (-4, 22), (-1, -3), (6, 27), (7, 14), (9, -3), (16, 16), (19, -3))
_COVER_ROLES = ("DB", "SS", "LB", "FS", "LB")


def _line_up(clips, kickers, returner_at, yaw=0):
    """Everything up to the catch. Returns the scene, the returner, and the cover man and blocker of each lane."""
    scene = Scene(clips, yaw)
    scene.add(kickers, "QB", (-0.2, _TEE[2] - 5.3), 0, "KickOff").play(0.0, "KickOff").run(3.1, {8: (0, 0)})
    returner = scene.add(not kickers, "HB", returner_at, 180, "AwaitKick")
    scene.ball.stand(0.0, _TEE)
    scene.ball.fly(_KICKED, _TEE, _CAUGHT, field_kick(scene, returner, _CAUGHT), tumble=2.5)
    lanes = [(scene.add(kickers, _COVER_ROLES[i % 5], (lane, -19.5), 0, "StanceReceiver"),
              scene.add(not kickers, ("TE", "FB", "LB")[i % 3], waiting, 180, f"StanceDefence{i % 5}"))
             for i, (lane, waiting) in enumerate(zip(_LANES, _RECEIVING))]
    return scene, returner, lanes


def _getting_going(lane):
    """When a cover man sets off, and the spots that he passes as the ball is kicked."""
    return 0.9 + 0.04 * (lane % 3), {2.3: (_LANES[lane], -14.5), 3.3: (_LANES[lane], -7)}


def _cover(lanes, returner, down_at, side):
    end = returner.spot(down_at)
    for i, ((cover, blocker), block) in enumerate(zip(lanes, _BLOCKS)):
        sets_off, through = _getting_going(i)
        if block is None:
            wide = {"front": (-1.5, -7), "right": (-4.5, -4)}[side]
            tackle(returner, cover, sets_off, down_at, side, {**through, down_at - 1.1: end + wide})
            blocker.run(2.2, {down_at - 1.5: end + (-7, 15), down_at + 1: end + (-5, 6)})
            continue
        met, spot = down_at - 1.5 + 0.13 * (i % 4), end + block
        cover.run(sets_off, {**through, met: spot}, arriving=(0, 2)).play(met, "BlockDefence", 0)
        blocker.run(2.2, {met - 1.1: spot + (1, 3.6), met: spot + (0, BLOCK_GAP)}).play(met, "BlockOffence", 180)


def _behind_kicker(time, share):
    rise = np.clip((time - _KICKED) / 0.8, 0, 1) ** 2
    place = glide((2.2, 1.0, -26), (1.6, 1.3, -22.5), share)
    return place, glide((0, 1.2, -18), (0, 1.3 + 2 * rise, -13), share), 5.6


def _on_returner(returner, end):
    def view(time, share):
        place = returner.point(0, 1.0) + glide((6, 0, -4.5), (5.5, 0.1, -5.2), share)
        return place, returner.point(time, 1.8 - 0.7 * share), 5.0 - 1.2 * share

    return Shot(_CAUGHT - 0.6, end, view)


def _returned(clips, kickers, side, yaw=0):
    scene, returner, lanes = _line_up(clips, kickers, _RETURNER, yaw)
    away = _CAUGHT + 0.3
    down_at = round(away + 0.4 + (_RETURNER[1] - _RETURNED_TO) / _RETURN_SPEED, 1)
    returner.run(away, {away + 1: (1.5, 39.5), down_at - 1: (-0.6, _RETURNED_TO + 8), down_at: (0, _RETURNED_TO + 0.8)},
                 arriving=(0.5, -6.5))
    _cover(lanes, returner, down_at, side)

    def alongside(time, share):
        end = returner.point(down_at + 0.6)
        followed = np.mean([returner.point(time + lag, 0.9) for lag in np.linspace(-0.3, 0.4, 15)], axis=0)
        return end + glide((-9, 3.4, -8), (-7, 2.4, -7), share), followed, 7.5 - 2.7 * share

    scene.shots = [Shot(0.1, 2.7, _behind_kicker, tracer=True), _on_returner(returner, _CAUGHT + 0.8),
                   Shot(down_at - 1.2, down_at + 1.4, alongside)]
    return scene


def _touchback(clips):
    """The game cast reports every kick-off after a score as a touchback."""
    scene, returner, lanes = _line_up(clips, True, _IN_THE_END_ZONE)
    returner.play(_CAUGHT + 0.4, "TakeAKnee")
    for i, (cover, blocker) in enumerate(lanes):
        sets_off, through = _getting_going(i)
        cover.run(sets_off, {**through, 8.5: (_LANES[i] * 0.6, 27)})
        blocker.run(2.2, {8: (_LANES[i] * 0.6, 31 + i % 3)})
    scene.shots = [Shot(0.7, 2.7, _behind_kicker, tracer=True), _on_returner(returner, _CAUGHT + 1.7)]
    return scene


def scenes(clips):
    """The offence is the user's team. It receives the opening kick-off, and kicks the others."""
    opening = _returned(clips, False, "right", yaw=180)
    opening.leaves_ball_at = (0, 0.055, _RETURNED_TO + 0.25)
    return {"KickOff": opening, "KickOffHalfTime": _returned(clips, True, "front"), "KickOffReturn": _touchback(clips)}
