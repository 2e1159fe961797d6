"""Blocks, catches and tackles, as several cut-scenes stage them. The kicking team runs toward +z."""

import numpy as np

from motion.catching import BALL_ARRIVES

BLOCK_GAP = 1.1
CATCH_HEIGHT = 1.38
_TACKLE_GAP = 1.0
# For a carrier who runs toward -z: his clip, the tackler's, and the way from him to the tackler.
_TACKLES = {"front": ("TackledFront", "TackleFront", (0, -1)), "left": ("TackledLeft", "TackleLeft", (1, 0)),
            "right": ("TackledRight", "TackleRight", (-1, 0))}


def field_kick(scene, returner, time):
    """He faces -z and has the ball at `time`. Returns the point at which it reaches him."""
    returner.play(time - BALL_ARRIVES, "FieldKick", 180)
    scene.hand_ball(time, returner)
    return returner.point(time, CATCH_HEIGHT) + (0, 0, -0.42)


def tackle(carrier, tackler, sets_off, time, side, through=None):
    """The tackler sets off, runs through {time: spot} if given, and meets the carrier from that side."""
    tackled, tackling, way = _TACKLES[side]
    way = np.array(way, float)
    tackler.run(sets_off, {**(through or {}), time: carrier.spot(time) + way * _TACKLE_GAP},
                arriving=-way * 4.5 + (0, 1))
    carrier.play(time, tackled, 180)
    tackler.play(time, tackling, np.degrees(np.arctan2(*-way))).cling_to(time, carrier)
