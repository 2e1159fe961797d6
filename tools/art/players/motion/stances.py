"""How each position waits for the snap, the snap itself, and the blocks that follow."""

from motion.clip import breathing, cycle, keyed
from motion.gaits import READY, RUN, chopping, striding
from motion.pose import STANDING

THREE_POINT = (STANDING.but(hips=(0, 0.71, -0.36), pelvis=(66,), chest=(17,), head=(24,), rgrip=0.55, lgrip=0.8,
                            elbows=(1, -0.6, -0.3)).feet(0.33, -0.12, yaw=14, pitch=10, stagger=0.26)
               .reaching(right=(0.2, 0.16, 0.24), palms=(0, -0.3, -1)).reaching(left=(-0.24, 0.5, 0.16)))
OVER_BALL = (STANDING.but(hips=(0, 0.72, -0.24), pelvis=(64,), chest=(18,), head=(22,), rgrip=0.3, lgrip=0.8,
                          ball=(90, 0), elbows=(1, -0.6, -0.3)).feet(0.38, -0.04, yaw=16, pitch=6)
             .reaching(right=(0.05, 0.215, 0.48), palms=(0, -1, 0.1)).reaching(left=(-0.29, 0.5, 0.24)))
HANDS_ON_KNEES = (STANDING.but(hips=(0, 0.89, -0.17), pelvis=(38,), chest=(10,), head=(4,), elbows=(1, 0, -0.5),
                               grips=0.35).feet(0.3, 0.12).both_reaching((0.25, 0.74, 0.12), palms=(0, -0.6, -0.8)))
SPLIT = STANDING.but(hips=(0, 0.93, -0.08), pelvis=(30, 8), chest=(12, -6), head=(4, -12), lhand=(0.27, 1.12, 0.2),
                     rhand=(0.25, 1.3, 0.34), grips=0.6, lfoot=(-0.13, 0, 0.32), rfoot=(0.15, 0, -0.5, 42))
PASS_SET = READY.but(hips=(0, 0.86, -0.12), pelvis=(20,), chest=(2,), hands=(0.2, 1.46, 0.42), palms=(-0.6, -0.2, 0.8),
                     grips=0.15).feet(0.36, 0.1, yaw=16, stagger=0.1)
_ANCHORED = PASS_SET.but(hips=(0, 0.87, -0.2), pelvis=(28,), chest=(4,), head=(8, -10)).feet(
    0.35, -0.05, yaw=16, stagger=0.22).both_reaching((0.17, 1.25, 0.46), palms=(-0.5, -0.1, 0.85))
# A rusher works one shoulder of his blocker, which also keeps him in sight from behind the line.
_DRIVING = (PASS_SET.but(hips=(0.42, 0.9, -0.26), pelvis=(38, -10), chest=(4, -6), head=(12, -4),
                         elbows=(1, -0.6, -0.2),
                         lfoot=(0.16, 0, -0.3, 20, -18), rfoot=(0.74, 0, -0.5, 36, -4))
            .reaching((-0.08, 1.35, 0.5), (0.42, 1.35, 0.62), palms=(-0.7, -0.2, 0.6)))
_PRESS = READY.but(hips=(0, 0.84, -0.14), pelvis=(33,), hands=(0.24, 1.42, 0.5), palms=(-0.7, -0.3, 0.6)).feet(0.35,
                                                                                                               0.1)
_OFF = READY.but(hips=(0, 0.93, -0.1), pelvis=(30,), hands=(0.3, 1.1, 0.27)).feet(0.19, 0.24, stagger=0.42)


def _defensive():
    poses = (READY, HANDS_ON_KNEES, READY.but(hands=(0.36, 1.12, 0.3)).feet(0.33, 0.14, stagger=0.12), _OFF,
             READY.but(hips=(0, 0.97, -0.06), pelvis=(18,), hands=(0.3, 1.16, 0.3)))
    return {f"StanceDefence{i}": breathing(pose).swaying(1, i / 5, hips=(0.018,), head=(0, 9))
            for i, pose in enumerate(poses)}


def _snap():
    through = OVER_BALL.plus(hips=(0, 0.03)).reaching(right=(0.03, 0.42, -0.05), palms=(0, -0.2, -1))
    return keyed({0: OVER_BALL, 0.13: through, 0.2: through, 0.5: PASS_SET})


def _block(pose, phase):
    steps = chopping(pose, 0.5)
    return steps.swaying(1, phase, hips=(0.02, 0, 0.025), chest=(2, 5), lhand=(0, 0.03, 0.04), rhand=(0, -0.02, -0.04))


def _swim_move():
    club = _DRIVING.but(chest=(4, -28), rhand=(0.42, 1.95, 0.12), relbow=(1, 0.3, 0), lhand=(0.0, 1.45, 0.42))
    over = _DRIVING.but(hips=(0.45, 0.94, 0), pelvis=(28, -25, -8), chest=(10, -20), rhand=(0.1, 1.7, 0.5),
                        lhand=(0.36, 1.15, -0.1), rfoot=(0.6, 0.16, 0.2, 30), lfoot=(0.16, 0, -0.3, 25))
    return keyed({0: _DRIVING, 0.16: club, 0.34: over, 0.55: striding(RUN).pose_at(RUN.period / 2)})


def _beaten():
    reeling = PASS_SET.but(hips=(0, 0.9, 0), pelvis=(-8, 15, -10), chest=(-8, 15), head=(-5, 30),
                           rhand=(0.7, 1.5, -0.1),
                           lhand=(0.4, 1.7, 0.3))
    stooped = HANDS_ON_KNEES.but(head=(25, 25))
    keys = {0: _ANCHORED, 0.25: reeling.at(0.3, -0.2, 20), 0.6: stooped.at(0.85, -0.45, 60),
            1.0: stooped.at(0.95, -0.5, 70), 1.6: STANDING.at(0.95, -0.5, 80)}
    return keyed(keys).stepping([(0.22, 0.46), (1.1, 1.35)], [(0.02, 0.24), (0.42, 0.66), (1.35, 1.58)])


def clips():
    centre_set = keyed({0: HANDS_ON_KNEES.feet(0.38, -0.04, yaw=16), 0.5: OVER_BALL, 0.7: OVER_BALL})
    return {**_defensive(), "StanceThreePoint": breathing(THREE_POINT, depth=0.4),
            "StanceBack": breathing(HANDS_ON_KNEES, depth=0.6), "StanceReceiver": breathing(SPLIT),
            "StanceCentre": breathing(OVER_BALL, depth=0.2), "CentreSet": centre_set.raising(SetChildCenter=0.5),
            "StanceMan": breathing(_PRESS).swaying(2, hands=(0, 0.015, 0.02)), "StanceZone": breathing(_OFF),
            "Snap": _snap().raising(CenterPlayerBallDrop=0.1), "PassSet": chopping(PASS_SET),
            "BlockOffence": _block(_ANCHORED, 0), "BlockDefence": _block(_DRIVING, 0.5),
            # The event doubles a lineman's retreat, which bends the line into a pocket.
            "BlockPunch": keyed({0: PASS_SET, 0.2: _ANCHORED}).raising(StartMoveBlockOffence=0.15),
            "BreakBlock": _swim_move().raising(BrokeBlock=0.25), "BlockBeaten": _beaten(),
            "Ready": cycle(1.2, {0: READY}).swaying(2, hips=(0, 0.012))}
