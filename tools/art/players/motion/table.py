"""The animation table: a row for every role, and a row for every clip name."""

from motion.catching import BALL_ARRIVES
from motion.solver import place_of, solve

_FAT, _MEDIUM, _THIN = range(3)
_DEFENSIVE, _BACK, _RECEIVER, _CENTRE, _QUARTERBACK, _THREE_POINT = range(6)
_FIRST_DEFENDER = 10

# In the order of the roles' numbers: jersey numbers from and below, stance, build.
ROLES = {"QB": (1, 20, _QUARTERBACK, _MEDIUM), "HB": (20, 40, _BACK, _MEDIUM), "FB": (40, 50, _BACK, _MEDIUM),
          "WR": (80, 90, _RECEIVER, _THIN), "TE": (44, 50, _THREE_POINT, _MEDIUM), "LT": (70, 75, _THREE_POINT, _FAT),
          "RT": (75, 80, _THREE_POINT, _FAT), "LG": (60, 65, _THREE_POINT, _FAT), "RG": (65, 70, _THREE_POINT, _FAT),
          "C": (50, 60, _CENTRE, _FAT), "DT": (70, 80, _THREE_POINT, _FAT), "LB": (45, 60, _DEFENSIVE, _MEDIUM),
          "DB": (20, 32, _DEFENSIVE, _THIN), "FS": (32, 38, _DEFENSIVE, _THIN), "SS": (38, 45, _DEFENSIVE, _MEDIUM),
          "DE": (90, 100, _THREE_POINT, _MEDIUM), "NT": (60, 70, _THREE_POINT, _FAT)}

# In the order of the names' numbers. The two camera names play nothing on a player.
CLIP_BY_TRIGGER = {
    "RunTrigger": "Run", "StanceTrigger": "StanceThreePoint", "BlockTriggerDefence": "BlockDefence",
    "IdleTrigger": "Idle", "FairCatch": "FairCatch", "ThreeStepDropTrigger": "Drop3", "SevenStepDropTrigger": "Drop7",
    "FiveStepDropTrigger": "Drop5", "PlayActionTrigger": "HandOffFinish", "QBCatchTrigger": "CallForBall",
    "CatchPose3Step": "CallForBall", "DropBackTrigger": "Snap", "ProToOrtho": None, "OrthoToPro": None,
    "BlockTriggerOffence": "BlockOffence", "WaitForPlayer": "PassSet", "TackleSideLeft": "TackleLeft",
    "TackleStraightOn": "TackleFront", "TackleFromBehindLow": "TackleLow", "TackleFromBehindHigh": "TackleHigh",
    "TackleSideRight": "TackleRight", "TackledStraightOn": "TackledFront", "TackledLeft": "TackledLeft",
    "TackledBehindLow": "TackledLow", "TackledBehindHigh": "TackledHigh", "TackledSideRight": "TackledRight",
    "JogTrigger": "Jog", "CatchLeftTrigger": "CatchLeft", "CatchRightTrigger": "CatchRight",
    "CatchQBFacingTrigger": "CatchFacing", "SlowRunning": "Jog", "WaitForCatch": "AwaitKick", "RunToStop": "RunToStop",
    "FaceDownTransition": "GetUpFaceDown", "FaceUpTransition": "GetUpFaceUp", "SideFaceTransition": "GetUpSide",
    "LowBlockDown": "Dive", "TrunLeft": "CutLeft", "TurnRight": "CutRight", "CatchJumpLeft": "CatchJumpLeft",
    "CatchJumpRight": "CatchJumpRight", "FumbleCatch": "Bobble", "SackOffence": "BlockBeaten",
    "BeforeSackIdle3Step": "UnderPressure", "BeforeSackIdle5Step": "UnderPressure",
    "BeforeSackIdle7Step": "UnderPressure", "BeforeSackIdlePlayAction": "UnderPressure", "Sacked": "Sacked",
    "PlayActionSecondPlayer": "RunWithBall", "Throw3Step": "ThrowQuick", "Throw5Step": "Throw",
    "Throw7Step": "ThrowDeep", "ThrowPlayAction": "Throw", "FumbleDive": "Dive", "WalkTrigger": "Walk",
    "PickAndRun": "Scoop", "CatchPose5Step": "CallForBall", "CatchPose7Step": "CallForBall",
    "CatchPosePlayAction": "CallForBall", "PlayActionDropTrigger": "DropPlayAction", "WaitForPA": "DropPlayAction",
    "HandOffQB": "HandOffFake", "HandOffRecieve": "HandOffTake", "BulletPass": "ThrowBullet",
    "StanceUC": "StanceUnderCentre", "RecieveUC": "TakeSnap",
}

_AGENT_SPEEDS = {"RunTrigger": 5.0, "JogTrigger": 3.8, "SlowRunning": 3.8, "WalkTrigger": 1.5}
_CONTACT_POINTS = {"TackleFront": (0, 0, 0.05), "TackleHigh": (0, 0, 0.1), "TackleLow": (0, 0, -0.25),
                   "TackleLeft": (-0.05, 0, 0), "TackleRight": (0.05, 0, 0)}
_REFERENCE_BALL_SPEED = 15  # a catch distance is stated for a ball of this speed


def _vector(values):
    return {axis: round(float(value), 3) for axis, value in zip("xyz", values)}


def _catch_data(name, clip):
    if "AfterCatchFinish" not in clip.events:
        return {"Pos": _vector((0, 0, 0)), "DistanceCheck": 0}
    hands = place_of(solve(clip.channels), "BallHold", clip.frame_at(BALL_ARRIVES))
    distance = BALL_ARRIVES * _REFERENCE_BALL_SPEED
    return {"Pos": _vector(hands), "DistanceCheck": round(distance, 2)}


def animation_data(clips):
    players = [{"Team": int(role >= _FIRST_DEFENDER), "Role": role, "_minjerseyNumber": least,
                "_maxjerseyNumber": below,
                "_MinHeight": 1.95, "_MaxHeight": 2.15, "WhichStance": stance, "MyBodyType": build}
               for role, (least, below, stance, build) in enumerate(ROLES.values())]
    rows = [{"AnimationClip": name, "ClipLength": round(clips[name].length, 3), "Trigger": number,
             "CatchData": _catch_data(name, clips[name]),
             "NavMeshData": {"Speed": _AGENT_SPEEDS.get(trigger, 0)},
             "tackleData": {"TargetPos": _vector(_CONTACT_POINTS.get(name, (0, 0, 0)))}}
            for number, (trigger, name) in enumerate(CLIP_BY_TRIGGER.items()) if name]
    return {"playerAnimationData": {"playerDatas": players}, "animationClipData": {"clips": rows}}
