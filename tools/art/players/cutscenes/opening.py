"""The intro: the stadium from the air, the user's team running out, and the opponents waiting for them."""

import numpy as np

from cutscenes.scene import Scene, Shot, glide

# Role, and place in the wedge behind its leader.
_WEDGE = (("QB", 0, 0), ("WR", -1.7, -2.2), ("HB", 1.8, -2.6), ("LT", -0.4, -5.2), ("TE", 3.4, -5.6),
          ("DB", -3.6, -5.8),
          ("C", 1.5, -8), ("LB", -2.2, -8.8), ("RG", 4.4, -9.6), ("WR", -4.8, -10.4), ("DE", 0, -11.5))
_WAITING = (("LB", "Flex"), ("DT", "SidelineFolded"), ("DB", "Bounce"), ("DE", "Clap"), ("FS", "FistPump"),
            ("NT", "SidelineHips"), ("SS", "Bounce"))
_RUN_OUT_FROM, _RUN_OUT_SPEED = -52.0, 5.0
_OPPONENTS_AT = 12.0


def _intro(clips):
    scene = Scene(clips)
    scene.opens_with_wipe = False
    for i, (role, x, z) in enumerate(_WEDGE):
        runner = scene.add(True, role, (x, _RUN_OUT_FROM + z), 0, "Move")
        runner.run(0.0, {0.6: (x, _RUN_OUT_FROM + z + 2), 9: (x * 1.6, _RUN_OUT_FROM + z + 2 + 8.4 * _RUN_OUT_SPEED)},
                   arriving=(0, _RUN_OUT_SPEED))
        if i in (0, 4):
            runner.cues[2.9 + i * 0.1] = "RunOut"
    leader = scene.actors[0]
    for i, (role, clip) in enumerate(_WAITING):
        rank, side = (i + 1) // 2, (-1) ** i
        scene.add(False, role, (side * rank * 1.35, _OPPONENTS_AT + rank * 1.1), 180, clip)

    def from_the_air(_, share):
        eased = np.sin(share * np.pi / 2)
        return glide((-24, 20, 18), (-15, 7, -14), eased), glide((14, 6, -30), (2, 2, -44), eased), 44 - 24 * eased

    def ahead_of_the_team(time, share):
        place = leader.point(time, 0.9) + glide((-2.8, 0, 8), (-1.6, 0, 5.6), share)
        return place, leader.point(time, 1.35), 4 - share * 0.6

    def on_the_opponents(_, share):
        place = glide((2.2, 0.8, _OPPONENTS_AT - 6), (-0.8, 0.9, _OPPONENTS_AT - 5), share)
        return place, (0, 1.35, _OPPONENTS_AT), 3.3

    scene.shots = [Shot(0, 2.6, from_the_air), Shot(2.6, 4.9, ahead_of_the_team), Shot(4.9, 6.9, on_the_opponents)]
    return scene


def scenes(clips):
    return {"Intro": _intro(clips)}
