// The catch, the run after it, and what everyone else does about it until the tackle is over.
#include "field/ball/ball.h"
#include "field/behaviour/director.h"
#include "field/field_size.h"
#include "field/rig/player_parts.h"

namespace tevra {
namespace {

constexpr float kUsualCatchDistance = 7.5f;

// How the others close in on a tackle.
constexpr float kStandingPace = 0.5f;
constexpr float kClosingPace = 2.2f;
constexpr float kClosingSpeed = 4.8f;
constexpr float kClosingTurnRate = 3000;
constexpr float kClosingRadius = 0.5f;
/// They pull up this far short, and do not tread on the two who are down.
constexpr float kRoomForTackle = 2.5f;

/// The end of the field that a player runs for with the ball.
float GoalOfRun(EventState outcome, bool defender) {
  const bool returned = IsInterception(outcome) || outcome == EventState::FumbleReturn ||
                        (outcome == EventState::Fumble && defender);
  return returned ? -kEndLine : kEndLine;
}

}  // namespace

void PlayerMovement_AI::CatchFun() {
  // Whatever he was running after would take the catch out of the clip's hands.
  StopRoutines();
  Wander = CoverTargetBool = false;
  MovementSpeed = 0;
  NavMeshMovementAi->ForceSpeed(0);
  OnRootmotion();
  MyStateMachine->PlayCatchAnimation(Ball::PreSelectedCatchFloat);
}

void PlayerMovement_AI::AfterCatchFinish() {
  if (Outcome() == EventState::Incomplete) return;
  OffRootMotion();
  if (Rig().player->AmIBallCarrier) return;
  Ball::_instance->BallCaught = true;
  setBallMyChild();
}

void PlayerMovement_AI::MotionAfterCatch() {
  if (Outcome() == EventState::Incomplete || Match().isTouchDown) return StopMe();
  const float goal = GoalOfRun(Outcome(), IsDefender());
  StopRoutines();
  OffRootMotion();
  // At a carrier's usual pace he would be run down, and a long return would take half a minute.
  RunAt(Outcome() == EventState::TouchdownIntercept ? kSprintPace : kRunPace);
  NavMeshMovementAi->Setdestination({Position().x, Position().y, goal});
  Animation().SetTrigger(NewAnimationTrigger::HasBallTrigger);
  HasFinalDestination = true;
  LogInfo("{} MAC CAlled {}", Rig().object().name, goal);
}

void PlayerMovement_AI::SetMeAsBallInterSepter() {
  IsIntercepter = true;
  AMovementAI::_instance->InterceptingPlayer = Rig().object();
}

void PlayerMovement_AI::OnBallCaught() {
  DropAssignment();
  Animation().SetLayerWeight(Animation().LayerCount() - 2, 0);
  if (&object() == &AMovementAI::_instance->ReceiverModel() || !IsBallLive()) return;
  if (!IsDefender()) return StopMe();
  if (!Contacts().isPlayingBlock) ChaseReceiver();
  Rig().box->SetEnabled(true);
}

void PlayerMovement_AI::OnBallIntercepted() {
  DropAssignment();
  // A blocker would give ground for as long as the return lasts.
  if (!IsDefender()) BlockMoveBool = false;
  if (IsIntercepter || !IsFree() || MyRole == TeamPlayers::C) return;
  NavMeshMovementAi->StopAgent();
  StopRoutines();
  if (IsDefender()) {
    Rig().box->SetEnabled(true);
    RunAt(0);
  } else {
    Start(RunToDestinationForTackle(AMovementAI::_instance->InterceptingPlayer->Child(0)));
  }
}

void PlayerMovement_AI::PlayerBeingTackled() {
  if (Contacts().isPlayingBlock || !Rig().agent) return;
  Rig().agent->radius = kClosingRadius;
  if (Contacts().isPlayingTackle || MovementSpeed <= kStandingPace || IsQuarterback()) return;
  Rig().agent->angular_speed = kClosingTurnRate;
  Rig().agent->stopping_distance = kRoomForTackle;
  RunAt(kClosingPace);
  NavMeshMovementAi->ForceSpeed(kClosingSpeed);
}

void PlayerMovement_AI::OnBallCarrierTackled() {
  NavMeshMovementAi->ForceSpeed(0);
  StopMe();
}

Routine PlayerMovement_AI::WaitForBall() {
  AmIBallIntended = true;
  const bool listed = StateMachineAIManager::GetIndexInAnimationDataBase(*Ball::PreSelectedCatch) >= 0;
  const float catch_distance =
      listed ? StateMachineAIManager::ClipRow(*Ball::PreSelectedCatch).CatchData.DistanceCheck
             : kUsualCatchDistance;
  if (IsInterception(Outcome())) {
    StopWandering();
    StopCovering();
    LogInfo("<<<<<<<<<<<<<<<<<Catch For InterCept Called>>>>>>>>>>>>>");
  }
  while (GroundDistance(Position(), Ball::_instance->object().Position()) > catch_distance)
    co_await NextFrame();
}

void PlayerMovement_AI::OnBallReceive() {
  Start(RunToDestination(AMovementAI::_instance->BallDestination()));
}

}  // namespace tevra
