/*
 * Gives names to the stances, tackles and clip rows that the animation code selects by. Two of the
 * enums travel to the animator as plain numbers, so the order of their members is part of the
 * contract with the animator controllers, and a member added in the middle shifts those after it.
 * The third is used by name, so there the spelling counts.
 */
#pragma once

#include "frame/enum_data.h"

namespace tevra::AnimationEnums {

/// The number goes to the animator as "WhichStance".
TEVRA_ENUM(StanceIntInum, DefStance, Mid_Stance, WR_Stance, CentreStance, QB_Stance, OffenceStance,
           UnderCenterStance, Stance_C, Stance_C_V1, Stance_C_v2)

/// The number goes to the animator as "WhichTackle".
enum class TackleIntEnum {
  // Counting starts at 1 and runs on from here, so DiveLow is 2, TackleStraightOn is 4 and
  // TackleRight is 8. A value of 0 is none of these tackles.
  BlockLow = 1,
  DiveLow,
  QB_Tackle,
  TackleStraightOn,
  TackleBehindHigh,
  TackleBehindLow,
  TackleLeft,
  TackleRight
};

/// The names of the clip table's rows.
TEVRA_ENUM(TriggerEnums, RunTrigger, StanceTrigger, BlockTriggerDefence, IdleTrigger, FairCatch,
           ThreeStepDropTrigger, SevenStepDropTrigger, FiveStepDropTrigger, PlayActionTrigger, QBCatchTrigger,
           CatchPose3Step, DropBackTrigger, ProToOrtho, OrthoToPro, BlockTriggerOffence, WaitForPlayer,
           TackleSideLeft, TackleStraightOn, TackleFromBehindLow, TackleFromBehindHigh, TackleSideRight,
           TackledStraightOn, TackledLeft, TackledBehindLow, TackledBehindHigh, TackledSideRight, JogTrigger,
           CatchLeftTrigger, CatchRightTrigger, CatchQBFacingTrigger, SlowRunning, WaitForCatch, RunToStop,
           FaceDownTransition, FaceUpTransition, SideFaceTransition, LowBlockDown, TrunLeft, TurnRight,
           CatchJumpLeft, CatchJumpRight, FumbleCatch, SackOffence, BeforeSackIdle3Step, BeforeSackIdle5Step,
           BeforeSackIdle7Step, BeforeSackIdlePlayAction, Sacked, PlayActionSecondPlayer, Throw3Step,
           Throw5Step, Throw7Step, ThrowPlayAction, FumbleDive, WalkTrigger, PickAndRun, CatchPose5Step,
           CatchPose7Step, CatchPosePlayAction, PlayActionDropTrigger, WaitForPA, HandOffQB, HandOffRecieve,
           BulletPass, StanceUC, RecieveUC)

}  // namespace tevra::AnimationEnums
