/*
 * Binds C++ names to the strings that the animator controllers know, in two separate sets. The
 * text between the quotes is what has to match a controller, while the constant's own name is free
 * and in places differs from it. A string changed here therefore needs the same change in the
 * controllers. The constants are char arrays, so == between two of them compares addresses;
 * compare their text through std::string or std::string_view.
 */
#pragma once

// The names that the animator controllers in assets/ answer to.

/// Triggers of the players, the cut-scenes and the interface.
namespace tevra::AnimatorTriggers {

// In this set most constants repeat their string exactly. The ones that do not are the ones to
// look up before a search by name.
inline constexpr char WalkTrigger[] = "WalkTrigger";
inline constexpr char RunTrigger[] = "RunTrigger";
// Holds the same text as SlowRunning below, so setting either one fires the same trigger. The
// string JogTrigger does not occur in this set, although TriggerEnums has a row of that name.
inline constexpr char JogTrigger[] = "SlowRunning";
// NewAnimationTrigger has a constant of the same name with the text "Stance". The namespace
// decides which one is meant, so using both namespaces in one scope makes the plain name
// ambiguous.
inline constexpr char StanceTrigger[] = "StanceTrigger";
inline constexpr char StanceUC[] = "StanceUC";
inline constexpr char StanceTriggerV2[] = "StanceTriggerV2";
inline constexpr char BlockTriggerDefence[] = "BlockTriggerDefence";
inline constexpr char IdleTrigger[] = "IdleTrigger";
inline constexpr char BlockTriggerOffence[] = "BlockTriggerOffence";
inline constexpr char CatchLeftTrigger[] = "CatchLeftTrigger";
inline constexpr char CatchRightTrigger[] = "CatchRightTrigger";
inline constexpr char CatchQBFacingTrigger[] = "CatchQBFacingTrigger";
inline constexpr char FairCatch[] = "FairCatch";
// The QB prefix of this and the next two exists only in C++; the strings begin with the number of
// steps, as the rows in TriggerEnums do.
inline constexpr char QBThreeStepDropTrigger[] = "ThreeStepDropTrigger";
inline constexpr char QBSevenStepDropTrigger[] = "SevenStepDropTrigger";
inline constexpr char QBFiveStepDropTrigger[] = "FiveStepDropTrigger";
// The string keeps its own spelling and word order, and TriggerEnums has a row spelled the same
// way.
inline constexpr char QBUnderCoverRecieve[] = "RecieveUC";
inline constexpr char QBPlayActionTrigger[] = "PlayActionTrigger";
inline constexpr char QBCatchTrigger[] = "QBCatchTrigger";
// This and the next three differ from their strings: QBPose3Step stands for "CatchPose3Step", and
// the play-action one drops the word Step.
inline constexpr char QBPose3Step[] = "CatchPose3Step";
inline constexpr char QBPose5Step[] = "CatchPose5Step";
inline constexpr char QBPose7Step[] = "CatchPose7Step";
inline constexpr char QBPosePlayActionStep[] = "CatchPosePlayAction";
// The name and the string share only the words Drop and Trigger, so a search for one does not find
// the other.
inline constexpr char C_BallDropTrigger[] = "DropBackTrigger";
inline constexpr char ProToOrtho[] = "ProToOrtho";
inline constexpr char OrthoToPro[] = "OrthoToPro";
// The same text as NewAnimationTrigger::WaitForPlayerTrigger, under another name.
inline constexpr char WaitingForPlayer[] = "WaitForPlayer";
inline constexpr char TackleSideLeft[] = "TackleSideLeft";
inline constexpr char TackleStraightOn[] = "TackleStraightOn";
inline constexpr char TackleFromBehindLow[] = "TackleFromBehindLow";
inline constexpr char TackleFromBehindHigh[] = "TackleFromBehindHigh";
inline constexpr char TackleSideRight[] = "TackleSideRight";
inline constexpr char TackledStraightOn[] = "TackledStraightOn";
inline constexpr char TackledLeft[] = "TackledLeft";
inline constexpr char TackledBehindLow[] = "TackledBehindLow";
inline constexpr char TackledBehindHigh[] = "TackledBehindHigh";
inline constexpr char TackledSideRight[] = "TackledSideRight";
inline constexpr char SlowRunning[] = "SlowRunning";
inline constexpr char WaitForCatch[] = "WaitForCatch";
inline constexpr char RunToStop[] = "RunToStop";
inline constexpr char FaceDownTransition[] = "FaceDownTransition";
inline constexpr char FaceUpTransition[] = "FaceUpTransition";
inline constexpr char SideFaceTransition[] = "SideFaceTransition";
inline constexpr char LowBlockDown[] = "LowBlockDown";
// The spelling is part of the string. TriggerEnums spells its row the same way, so the two have to
// change together.
inline constexpr char TrunLeft[] = "TrunLeft";
inline constexpr char TurnRight[] = "TurnRight";
inline constexpr char CatchJumpLeft[] = "CatchJumpLeft";
inline constexpr char CatchJumpRight[] = "CatchJumpRight";
inline constexpr char FumbleCatch[] = "FumbleCatch";
inline constexpr char SackOffence[] = "SackOffence";
inline constexpr char BeforeSackIdle3Step[] = "BeforeSackIdle3Step";
inline constexpr char BeforeSackIdle5Step[] = "BeforeSackIdle5Step";
inline constexpr char BeforeSackIdle7Step[] = "BeforeSackIdle7Step";
inline constexpr char BeforeSackIdlePlayAction[] = "BeforeSackIdlePlayAction";
inline constexpr char Sacked[] = "Sacked";
inline constexpr char PlayActionSecondPlayer[] = "PlayActionSecondPlayer";
inline constexpr char Throw3Step[] = "Throw3Step";
inline constexpr char Throw5Step[] = "Throw5Step";
inline constexpr char Throw7Step[] = "Throw7Step";
inline constexpr char BulletPass[] = "BulletPass";
// The pair differs only by the ending: "TouchDown" here and "TouchDownUP" below, with both last
// letters in capitals.
inline constexpr char TouchDownUiDown[] = "TouchDown";
inline constexpr char TouchDownUiUp[] = "TouchDownUP";
inline constexpr char FumbleDive[] = "FumbleDive";
inline constexpr char PickAndRun[] = "PickAndRun";
// The string is the short form "WaitForPA", which is also the row's name in TriggerEnums.
inline constexpr char WaitForPlayAction[] = "WaitForPA";
inline constexpr char HandOffQB[] = "HandOffQB";
inline constexpr char HandOffRecieve[] = "HandOffRecieve";
inline constexpr char Turn180Left[] = "Turn180Left";
inline constexpr char Turn180Right[] = "Turn180Right";
inline constexpr char HIGHLIGHT[] = "HIGHLIGHT";
inline constexpr char HALFTOEND[] = "HALFTOEND";
inline constexpr char STARTTOHALF[] = "STARTTOHALF";
inline constexpr char EMPTY[] = "EMPTY";

}  // namespace tevra::AnimatorTriggers

/// Parameters and triggers that a player's animation driver sets.
namespace tevra::NewAnimationTrigger {

// The strings in this set are mostly shorter than their constants, which add a word such as
// Trigger, Float or Bool.
inline constexpr char SpeedFloatTrigger[] = "Speed";
inline constexpr char TurnSpeedFloatTrigger[] = "TurnSpeed";
// Carries a number from StanceIntInum, so it is a parameter with a value, although its name ends
// in Trigger.
inline constexpr char WhichStanceTrigger[] = "WhichStance";
// The string is "RandomStances", not a variant of "WhichStance" as the constant's name suggests.
inline constexpr char WhichDefStanceTrigger[] = "RandomStances";
inline constexpr char WhichCatchFloatTriger[] = "WhichCatch";
// Carries a number from TackleIntEnum, 1 to 8. The trigger "Tackle" below is a separate name.
inline constexpr char WhichTackleFloatTriger[] = "WhichTackle";
inline constexpr char GetUpFloatTriger[] = "GetUpFloat";
// In the string the letters stand the other way round from the constant: "CreepBF" for FrontBack.
inline constexpr char CreepFrontBackFloat[] = "CreepBF";
inline constexpr char CreepLeftRightFloat[] = "CreepLR";
inline constexpr char IsOffenceFloatTriger[] = "IsOffence";
inline constexpr char MoveIdelTrigger[] = "Move";
inline constexpr char WaitForPlayerTrigger[] = "WaitForPlayer";
inline constexpr char QBPointingTrigger[] = "QBPoint";
inline constexpr char StanceTrigger[] = "Stance";
inline constexpr char CatchTrigger[] = "Catch";
// Differs from the next one by a single letter: "Tackle" here, "Tackled" there.
inline constexpr char TackleTrigger[] = "Tackle";
inline constexpr char TackledTrigger[] = "Tackled";
inline constexpr char BreakBlockTrigger[] = "BreakBlock";
inline constexpr char SnapBallTrigger[] = "SnapBall";
inline constexpr char HasBallTrigger[] = "HasBall";
inline constexpr char NoBallTrigger[] = "NoBall";
inline constexpr char BlockTrigger[] = "Block";
inline constexpr char StartShuffelTrigger[] = "StartShuffel";
inline constexpr char StopShuffelTrigger[] = "StopShuffel";
inline constexpr char StopDefenceTrigger[] = "StopDefence";
inline constexpr char CreepTrigger[] = "Creep";
// The constant and its string differ in spelling, "StanceIdel" against "StanceIdle", so copy the
// string and not the name.
inline constexpr char StanceIdelBool[] = "StanceIdle";

}  // namespace tevra::NewAnimationTrigger
