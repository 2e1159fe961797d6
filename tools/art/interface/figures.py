"""The referee's signals and the coach's poses: one bust, with arms laid out by their joints."""

import math
from dataclasses import dataclass

import drawing
import pictures

SIZE = 512
SHOULDER = (186, 272)

# Hands point along +x from the wrist, thumb toward -y.
HANDS = {
    "open": "M-4-11 10-14 22-28Q30-31 30-23L25-14 54-12Q60-8 54-5L59-3Q62 1 57 3 58 9 51 9 51 15 44 15L12 15-4 11"
    "M32-5H54M33 3H57M32 9H51",
    "fist": "M-4-11 8-17 30-18Q39-16 38-9 42-4 39 0 42 6 37 9 38 17 29 17L8 16-4 11M26-9H38M27 0H39M26 9H37M12-8 24-6 25-17",
    "point": "M-4-11 8-17 60-17Q67-12 60-7L37-6Q42-2 38 2 40 8 35 10 35 17 27 17L8 16-4 11M26 2H38M25 10H35M12-9 28-5 37-6",
}


@dataclass(frozen=True)
class Arm:
    """An arm on the picture's left; the one on the right is given the same way and mirrored."""

    elbow: tuple
    wrist: tuple
    hand: str = "open"
    bend: float = 0


REFEREE = {
    "shirt": "url(#stripes)", "collar": "#171b26", "trousers": "#171b26", "cap": "#f7f8fb",
    "skin": "#e0a77c", "shade": "#bd8259",
    "brows": "M225 144 230 139 251 145V150ZM287 144 282 139 261 145V150Z",
    "gear": '<path d="M243 189H269" stroke-width="3"/>'
    '<path d="M238 262 256 318 274 262" fill="none" stroke="#fcd485" stroke-width="3"/>'
    '<path d="M250 314H262V328A10 10 0 1 1 250 328Z" fill="#c5cbd6" stroke-width="3"/>',
}  # fmt: skip
COACH = {
    "shirt": "#24396a", "collar": "#fcd485", "trousers": "#b9a27a", "cap": "#24396a",
    "skin": "#a06a44", "shade": "#7f5033",
    "brows": "M225 145Q234 134 249 139V144Q236 140 225 145ZM287 145Q278 134 263 139V144Q276 140 287 145Z",
    "gear": '<path d="M241 186Q256 190 271 186 256 201 241 186Z" fill="#fff" stroke-width="2.5"/>'
    '<use href="#star" fill="#fcd485" stroke="none" transform="translate(256 96) scale(.5)"/>'
    '<use href="#star" fill="#fcd485" stroke="none" transform="translate(296 300) scale(.6)"/>'
    '<path d="M304 166Q304 198 280 196M256 262V300" fill="none"/><circle cx="279" cy="196" r="4" fill="#0b0e16"/>'
    '<rect x="294" y="136" width="19" height="40" rx="9" fill="#39414f"/>',
}  # fmt: skip

HANGING = Arm((156, 366), (158, 448), "fist")
ON_HIP = Arm((116, 356), (166, 428), "fist")
SIGNALS = {
    "TouchDown": (Arm((150, 172), (150, 78)),) * 2,
    "DelayOfGame": (Arm((150, 352), (272, 352), bend=-8), Arm((146, 326), (272, 308), bend=-8)),
    "Fumble": (Arm((146, 362), (236, 380), "fist"), Arm((140, 344), (232, 326), "fist")),
    "EndOfQuarter": (Arm((138, 186), (146, 106)), HANGING),
    "PersonalFoul": (Arm((150, 146), (256, 52), "fist"), Arm((150, 146), (256, 52), bend=-6)),
    "Holding": (Arm((172, 376), (272, 338), "fist", bend=10), Arm((176, 386), (212, 306), "fist")),
    "IncompletePass": (Arm((122, 284), (72, 280)),) * 2,
}
POSES = {
    "Pose1": (Arm((120, 330), (92, 244)), ON_HIP),
    "Pose2": (Arm((130, 318), (76, 284), "point", bend=-20), ON_HIP),
    "Pose3": (ON_HIP, Arm((130, 318), (76, 284), "point", bend=-20)),
    "Pose4": (Arm((122, 310), (124, 218), "point"), HANGING),
    "Pose5": (Arm((112, 232), (128, 146), "fist"),) * 2,
}


def _along(start, end):
    """The length of a limb, and the transform that lays the x axis along it."""
    angle = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))
    return math.dist(start, end), f"translate({start[0]} {start[1]}) rotate({angle})"


def _limb(length, root, belly, tip):
    return (
        f"M0 {-root}Q{length * 0.35} {-belly} {length} {-tip}A{tip} {tip} 0 0 1 {length} {tip}"
        f"Q{length * 0.35} {belly} 0 {root}A{root} {root} 0 0 1 0 {-root}Z"
    )


def _arm(arm, look):
    upper, at_shoulder = _along(SHOULDER, arm.elbow)
    fore, at_elbow = _along(arm.elbow, arm.wrist)
    limbs = (
        f'<path transform="{at_shoulder}" d="{_limb(upper, 21, 28, 16)}"/>'
        f'<path transform="{at_elbow}" d="{_limb(fore, 16, 22, 11)}"/>'
    )
    cuff = upper * 0.55
    sleeve = f"M0-25Q{cuff / 2}-29 {cuff}-25V25Q{cuff / 2} 29 0 25"
    cloth = look["shirt"]
    return (
        f'<g stroke-width="8">{limbs}</g><g fill="{look["skin"]}" stroke="none">{limbs}</g>'
        f'<g transform="{at_shoulder}"><path d="{sleeve}A25 25 0 0 1 0-25" fill="{cloth}" stroke="none"/>'
        f'<path d="{sleeve}" fill="none"/>'
        f'<path d="M{cuff - 7}-25H{cuff}V25H{cuff - 7}Z" fill="{look["collar"]}"/></g>'
        f'<g transform="{at_elbow}"><path d="M8 15Q{fore * 0.35} 20 {fore} 10V4Q{fore * 0.4} 10 8 15" stroke="none"'
        f' fill="{look["shade"]}"/><path transform="translate({fore} 0) rotate({arm.bend}) scale(1 -1)"'
        f' d="{HANDS[arm.hand]}" fill="{look["skin"]}" stroke-width="3"/></g>'
    )


def _figure(look, left, right, held=""):
    arms = f'<g transform="translate({SIZE}) scale(-1 1)">{_arm(right, look)}</g>{held}{_arm(left, look)}'
    drawn = drawing.draw("bust", 2 * SIZE, arms=arms, **look)
    return pictures.outlined(drawn, (pictures.INK, 4), (pictures.WHITE, 10)).reduce(2)


def referee(signal):
    ball = drawing.placed(drawing.draw("football", 256), 152, 66, 112, turn=20)
    return _figure(REFEREE, *SIGNALS[signal], held=ball if signal == "EndOfQuarter" else "")


def coach(pose):
    return _figure(COACH, *POSES[pose])
