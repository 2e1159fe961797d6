"""The animator controllers. A state is named after its clip, unless it is a blend."""

from motion import gaits
from motion.table import CLIP_BY_TRIGGER

_PARAMETERS = dict.fromkeys(("Speed", "Stride", "TurnSpeed", "WhichStance", "RandomStances", "WhichCatch",
                             "WhichTackle",
                             "GetUpFloat", "CreepBF", "CreepLR", "IsOffence", "StanceIdle", "RandomIdle"), 0)

_CATCHES = {2: "CatchFacing", 3: "CatchLeft", 4: "CatchJumpLeft", 5: "CatchRight", 6: "CatchJumpRight"}
# By "WhichTackle": the tackler's clip and the carrier's. The first two miss, and none of the first three ends the play.
_TACKLES = {1: ("Dive", "Stumble"), 2: ("Dive", "Stumble"), 3: ("Sack", "Sacked"), 4: ("TackleFront", "TackledFront"),
            5: ("TackleHigh", "TackledHigh"), 6: ("TackleLow", "TackledLow"), 7: ("TackleLeft", "TackledLeft"),
            8: ("TackleRight", "TackledRight")}
_GET_UPS = {0: "GetUpFaceDown", 1: "GetUpFaceDown", 2: "GetUpSide", 3: "GetUpFaceUp"}  # by "GetUpFloat"
# A fall to one side ends lying on it, so it gets up from there, whatever a later tackler has set "GetUpFloat" to.
_SIDE_GET_UPS = {"TackledRight": "GetUpSide", "TackledLeft": "GetUpRightSide"}
# The tackle from the left is the mirror image of the one from the right, and so is the tackler's turn after it.
_TACKLER_GET_UPS = {"TackleLeft": "GetUpAndTurnLeft"}
_TACKLED = [pair[1] for number, pair in _TACKLES.items() if number > 3]
_TACKLING = ["Dive"] + [pair[0] for number, pair in _TACKLES.items() if number > 3]
_GROUNDED = [*_TACKLING, *_TACKLED, "Sack", "Sacked", "GetUpAfterSack", "CelebrateSack", "GetUpFaceDown", "GetUpSide",
             "GetUpRightSide", "GetUpFaceUp", "GetUpAndTurn", "GetUpAndTurnLeft"]
_CENTRE_STANCES = (3, 7, 8, 9)
_THREE_POINT, _UNDER_CENTRE = 5, 6

_DROPS = ["Drop3", "Drop5", "Drop7", "DropPlayAction"]
_THROWS = ["ThrowQuick", "Throw", "ThrowDeep", "ThrowBullet"]
_GESTURES = ("HandOffFake", "HandOffFinish", "HandOffTake")
_QUARTERBACK_ONLY = [*_DROPS, *_THROWS, "CallForBall", "TakeSnap", "UnderPressure"]


def _motion(motion):
    return {"clip": motion} if isinstance(motion, str) else motion


def _blend(parameter, motions):
    return {"blend": parameter, "motions": [{"at": at, **_motion(motion)} for at, motion in motions.items()]}


def _pace(gait):
    return gait.speed / gaits.YARDS_A_SECOND_PER_PACE


def _move(parameter):
    """A pace of 1 is the stroll after the whistle."""
    return _blend(parameter, {0: "Idle", 1: "Walk", _pace(gaits.JOG): "Jog", _pace(gaits.RUN): "Run",
                              _pace(gaits.SPRINT): "Sprint"})


_BLENDS = {
    # "Stride" is "Speed" as the game has eased it and matched it to the ground that the player covers.
    "Move": _move("Stride"),
    "Creep": _blend("CreepBF", {-1: "CreepBack", 0: _blend("CreepLR",
                                                           {-1: "ShuffleLeft", 0: "Ready", 1: "ShuffleRight"}),
                                1: "CreepForward"}),
    "Block": _blend("IsOffence", {0: "BlockDefence", 1: "BlockOffence"}),
    "Stance": _blend("WhichStance", {0: _blend("RandomStances", {i: f"StanceDefence{i}" for i in range(5)}),
                                     1: "StanceBack", 2: "StanceReceiver", 3: "StanceCentre", 4: "StanceShotgun",
                                     _THREE_POINT: "StanceThreePoint",
                                     _UNDER_CENTRE: "StanceUnderCentre", 7: "StanceCentre"}),
}


def _on(trigger, to, fade=0.2, only=None, unless=(), **when):
    sources = {"from": list(only)} if only else {"from": "*", **({"except": list(unless)} if unless else {})}
    return {**sources, "to": to, "trigger": trigger, **({"when": when} if when else {}), "fade": fade}


def _after(sources, to, fade=0.2, share=1.0, **when):
    return {"from": list(sources), "to": to, "exit": share, **({"when": when} if when else {}), "fade": fade}


def _layer(name, default, transitions, mask=None):
    names = dict.fromkeys([default] + [transition["to"] for transition in transitions])
    states = {state: {} if state == "Nothing" else _BLENDS.get(state, {"clip": state}) for state in names}
    return {"name": name, "weight": 1, **({"mask": mask} if mask else {}), "default": default, "states": states,
            "transitions": transitions}


def _contact():
    transitions = []
    for number, (tackle, tackled) in _TACKLES.items():
        transitions += [_on("Tackle", tackle, 0.08, unless=_GROUNDED, WhichTackle=number),
                        _on("Tackled", tackled, 0.08, unless=_GROUNDED, WhichTackle=number)]
    transitions += [_after([fall], clip, 0.25) for fall, clip in _SIDE_GET_UPS.items()]
    falls = [clip for clip in _TACKLED if clip not in _SIDE_GET_UPS]
    transitions += [_after(falls, clip, 0.25, GetUpFloat=number) for number, clip in _GET_UPS.items()]
    get_ups = dict.fromkeys([*_GET_UPS.values(), *_SIDE_GET_UPS.values()])
    return transitions + [
        _after([clip for clip in _TACKLING if clip not in _TACKLER_GET_UPS], "GetUpAndTurn"),
        *[_after([tackle], clip) for tackle, clip in _TACKLER_GET_UPS.items()],
        _after(["Sacked"], "GetUpFaceUp"), _after(["Sack"], "GetUpAfterSack"),
        _after(["GetUpAfterSack"], "CelebrateSack", 0.3), _after(get_ups, "Move"),
        _after(["GetUpAndTurn", *_TACKLER_GET_UPS.values()], "Move"), _after(["Stumble"], "Move", 0.15, 0.9)]


def _named_clips(transitions, busy, left_out):
    """Every clip name that has no transition of its own still plays its clip."""
    taken = {transition.get("trigger") for transition in transitions}
    return [_on(trigger, clip, unless=busy) for trigger, clip in CLIP_BY_TRIGGER.items()
            if clip and trigger not in taken and clip not in (*_GESTURES, *left_out)]


def _carry_layer():
    return _layer("Carry", "Nothing", [_on("HasBall", "Carry"), _on("NoBall", "Nothing")], ["RightShoulder"])


def _controller(base, busy, left_out, gesture_ends=()):
    """The game silences the last layer but one at a catch, and fades the last while a defender creeps."""
    one_offs = _after(["FairCatch", "RunToStop", "Bobble", "Scoop"], "Move")
    gestures = [_on(trigger, clip, 0.12) for trigger, clip in CLIP_BY_TRIGGER.items() if clip in _GESTURES]
    gestures += [_on(trigger, "Nothing", 0.1) for trigger in gesture_ends]
    layers = [
        _layer("Base", "Move", base + _named_clips(base, busy, left_out) + [one_offs]),
        _carry_layer(),
        _layer("HandOff", "Nothing", gestures + [_after(["HandOffFinish", "HandOffTake"], "Nothing")], ["Waist"]),
        _layer("Cover", "Nothing", [_on("Man", "StanceMan", 0.4), _on("Zone", "StanceZone", 0.4),
                                    _on("StopDefence", "Nothing", 0.25)], ["Hips"])]
    return {"clips": "Players/Clips", "parameters": _PARAMETERS, "layers": layers}


def player():
    # The game asks for "Move" in the very frame in which a block breaks, so those clips must see themselves out.
    seen_out = [*_CATCHES.values(), "BreakBlock", "BlockBeaten", "Snap"]
    busy = [*_GROUNDED, *seen_out, "Stumble", "Celebrate"]
    base = [
        *(_on("Stance", "CentreSet", 0.3, WhichStance=stance) for stance in _CENTRE_STANCES),
        _on("Stance", "Stance", 0.4, unless=busy), _on("StanceTriggerV2", "Stance", 0.4, unless=busy),
        _after(["CentreSet"], "Stance"), _on("SnapBall", "Snap", 0.05), _after(["Snap"], "PassSet", 0.15),
        _on("Move", "Move", 0.25, unless=busy), _on("Creep", "Creep", 0.3, only=["Stance", "Move"]),
        _on("StartShuffel", "Backpedal", 0.25, only=["Move", "Stance", "Creep"]),
        _on("StopShuffel", "Move", 0.35, only=["Backpedal"]),
        _on("Turn180Left", "CutLeft", 0.15, only=["Move"]), _on("Turn180Right", "CutRight", 0.15, only=["Move"]),
        _after(["CutLeft", "CutRight"], "Move", 0.15, 0.85),
        _on("Block", "BlockPunch", 0.1, unless=_GROUNDED, IsOffence=1, WhichStance=_THREE_POINT),
        _after(["BlockPunch"], "Block", 0.15), _on("Block", "Block", 0.25, unless=_GROUNDED),
        _on("Whistle", "Move", 0.6, only=["Block", "PassSet"]),
        _on("BreakBlock", "BreakBlock", 0.1, IsOffence=0), _on("BreakBlock", "BlockBeaten", 0.1, IsOffence=1),
        _after(["BreakBlock", "BlockBeaten"], "Move", 0.15, 0.9),
        *(_on("Catch", clip, 0.1, unless=_GROUNDED, WhichCatch=number) for number, clip in _CATCHES.items()),
        _after(_CATCHES.values(), "Move", 0.18, 0.85), _on("Celebrate", "Celebrate", 0.3, unless=_GROUNDED),
        *_contact()]
    return _controller(base, busy, _QUARTERBACK_ONLY)


def quarterback():
    """A drop starts only from before the snap and is never cut short, so it opens the question exactly once."""
    waiting = ["Move", "Stance", "Point", "CallForBall", "CallForBallUnderCentre"]
    busy = [*_GROUNDED, *_DROPS, *_THROWS]
    base = [_on("Stance", "Stance", 0.4, unless=busy), _on("QBPoint", "Point", 0.3, unless=busy),
            _after(["Point"], "Stance", 0.35, 0.9), _on("Move", "Move", 0.3, unless=busy),
            _on("RecieveUC", "TakeSnap", 0.08, only=waiting), _after(_DROPS, "Pocket"),
            _on("IdleTrigger", "Pocket", only=["TakeSnap"]), _after(_THROWS, "Idle", 0.3), *_contact()]
    gesture_ends = []
    for trigger, clip in CLIP_BY_TRIGGER.items():
        if clip == "CallForBall":
            base += [_on(trigger, "CallForBallUnderCentre", 0.1, only=waiting, WhichStance=_UNDER_CENTRE),
                     _on(trigger, clip, 0.1, only=waiting)]
        elif clip in _DROPS:
            base.append(_on(trigger, clip, 0.12, only=[*waiting, "TakeSnap"]))
        elif clip in (*_THROWS, "UnderPressure", "Sacked"):
            base.append(_on(trigger, clip, 0.1, unless=_GROUNDED))
            gesture_ends.append(trigger)
    return _controller(base, busy, (), gesture_ends)


def extra(clips):
    """For figures outside the play: each clip's name is a trigger, and a clip that ends holds its last pose."""
    base = _layer("Base", "Idle", [_on(name, name) for name in ("Move", *clips)])
    base["states"]["Move"] = _move("Speed")
    return {"clips": "Players/Clips", "parameters": {"Speed": 0}, "layers": [base, _carry_layer()]}


def coach():
    transitions = [_on(name, name, 0.5) for name in ("Idle", "Talk", "Point")] + [_after(["Point"], "Talk", 0.3)]
    return {"clips": "Players/Coach", "parameters": {}, "layers": [_layer("Base", "Idle", transitions)]}
