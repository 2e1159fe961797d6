"""The three kick-offs. In the story the ball is kicked from the 35 toward +z and returned toward -z."""

import numpy as np

from cutscenes.contact import BLOCK_GAP, field_kick, tackle
from cutscenes.scene import Scene, Shot, glide

_TEE = np.array([0, 0.17, -15])
_KICKED, _CAUGHT = 2.0, 5.4
_RETURNER = (2.0, 44.0)
_RETURN_SPEED = 7.4
_LANES = (-22, -17.5, -13, -8.5, -4, 4, 8.5, 13, 17.5, 22)
# Where each lane's man is met, from the spot of the tackle. The one with no spot makes the tackle.
_BLOCKS = ((-13, 6), (-9, 11), (-6, 3), (-3.2, 8.5), None, (3.4, 12), (5.5, 5.5), (8.5, 9.5), (12, 2), (15, 7))
_RECEIVING = ((-19, -3), (-10, -3), (-14, 14), (-4, 22), (-1, -3), (6, 27), (7, 14), (9, -3), (16, 16), (19, -3))
_COVER_ROLES = ("DB", "SS", "LB", "FS", "LB")


def _coverage(scene, kickers, returner, down_at, side):
    end = returner.spot(down_at)
    for i, (lane, block, waiting) in enumerate(zip(_LANES, _BLOCKS, _RECEIVING)):
        cover = scene.add(kickers, _COVER_ROLES[i % 5], (lane, -19.5), 0, "StanceReceiver")
        blocker = scene.add(not kickers, ("TE", "FB", "LB")[i % 3], waiting, 180, f"StanceDefence{i % 5}")
        sets_off, through = 0.9 + 0.04 * (i % 3), {2.3: (lane, -14.5), 3.3: (lane, -7)}
        if block is None:
            wide = {"front": (-1.5, -7), "left": (4.5, -4), "right": (-4.5, -4)}[side]
            tackle(returner, cover, sets_off, down_at, side, {**through, down_at - 1.1: end + wide})
            blocker.run(2.2, {down_at - 1.5: end + (-7, 15), down_at + 1: end + (-5, 6)})
            continue
        met, spot = down_at - 1.5 + 0.13 * (i % 4), end + block
        cover.run(sets_off, {**through, met: spot}, arriving=(0, 2)).play(met, "BlockDefence", 0)
        blocker.run(2.2, {met - 1.1: spot + (1, 3.6), met: spot + (0, BLOCK_GAP)}).play(met, "BlockOffence", 180)


def _kick_off(clips, kickers, yard_line, side, yaw=0, first_frame=0.5):
    scene = Scene(clips, yaw)
    kicker = scene.add(kickers, "QB", (-0.2, _TEE[2] - 5.3), 0, "KickOff").play(0.0, "KickOff")
    kicker.run(3.1, {8: (0, 0)})
    returner = scene.add(not kickers, "HB", _RETURNER, 180, "AwaitKick")
    scene.ball.stand(0.0, _TEE)
    scene.ball.fly(_KICKED, _TEE, _CAUGHT, field_kick(scene, returner, _CAUGHT), tumble=2.5)

    away = _CAUGHT + 0.3
    down_at = round(away + 0.4 + (_RETURNER[1] - yard_line) / _RETURN_SPEED, 1)
    returner.run(away, {away + 1: (1.5, 39.5), down_at - 1: (-0.6, yard_line + 8), down_at: (0, yard_line + 0.8)},
                 arriving=(0.5, -6.5))
    _coverage(scene, kickers, returner, down_at, side)

    def behind_kicker(time, share):
        rise = np.clip((time - _KICKED) / 0.8, 0, 1) ** 2
        place = glide((2.2, 1.0, -26), (1.6, 1.3, -22.5), share)
        return place, glide((0, 1.2, -18), (0, 1.3 + 2 * rise, -13), share), 5.6

    def on_returner(time, share):
        place = glide((8, 1.0, 39.5), (7.5, 1.1, 38.8), share)
        return place, returner.point(time, 1.8 - 0.6 * share), 5.0 - 1.2 * share

    def alongside(time, share):
        end = returner.point(down_at + 0.6)
        followed = np.mean([returner.point(time + lag, 0.9) for lag in np.linspace(-0.3, 0.4, 15)], axis=0)
        return end + glide((-9, 3.4, -8), (-7, 2.4, -7), share), followed, 7.5 - 2.7 * share

    scene.shots = [Shot(first_frame, 2.7, behind_kicker, tracer=True), Shot(_CAUGHT - 0.6, _CAUGHT + 0.8, on_returner),
                   Shot(down_at - 1.2, down_at + 1.4, alongside)]
    return scene


def scenes(clips):
    """The offence is the user's team. It receives the opening kick-off, and kicks the others."""
    opening = _kick_off(clips, False, 20, "right", yaw=180, first_frame=0)
    opening.leaves_ball_at = (0, 0.055, 20.25)
    return {"KickOff": opening, "KickOffHalfTime": _kick_off(clips, True, 20, "front"),
            "KickOffReturn": _kick_off(clips, True, 6, "left", first_frame=0.9)}
