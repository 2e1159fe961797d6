// A defender sheds his blocker and brings the quarterback down.
#include "field/cameras/play_camera.h"
#include "field/rig/player_parts.h"

namespace tevra {
namespace {

using AnimationEnums::TackleIntEnum;
using namespace NewAnimationTrigger;

constexpr float kSackerPace = 3;
constexpr float kBystanderPace = 2;
constexpr float kLungeFrom = 2.75f;
constexpr float kLungeSeconds = 0.35f;
constexpr float kLungeTurnRate = 900;
constexpr float kSackerGetUp = 4;

}  // namespace

// With no block being played, or no opponent known, he goes straight for the quarterback through
// BrokeBlock. Otherwise he and his blocker play the two halves of the same break, and the chase is
// not started from here.
void PlayerMovement_AI::SackQB() {
  Mark(" Sacker");
  BlockMoveBool = false;
  Contacts().StopBlock();
  if (!Contacts().isPlayingBlock || !Contacts().MyTarget) {
    RunAt(kSackerPace);
    BrokeBlock();
    return;
  }

  PlayerMovement_AI& blocker = *RigOf(*Contacts().MyTarget).playerMovement_AI;
  blocker.Mark(" Fallen");
  blocker.OnRootmotion();
  // The float tells the two halves apart, 0 for the sacker and 1 for the blocker. Each is set
  // before its trigger, so the animator already has it when the trigger fires.
  Animation().SetFloat(IsOffenceFloatTriger, 0);
  Animation().SetTrigger(BreakBlockTrigger);
  MyStateMachine->CurrentTrigger = IsOffenceFloatTriger;
  blocker.MyStateMachine->CurrentTrigger = BreakBlockTrigger;
  blocker.Animation().SetFloat(IsOffenceFloatTriger, 1);
  blocker.Animation().SetTrigger(BreakBlockTrigger);
  RunAt(kSackerPace);
  blocker.StopBlockTarget();
}

void PlayerMovement_AI::BrokeBlock() {
  if (!IsDefender()) return;
  CoverTargetBool = false;
  // Must come before Start, or the new chase would be stopped along with the old routines.
  StopRoutines();
  Start(StartToSack());
}

Routine PlayerMovement_AI::StartToSack() {
  co_await NextFrame();
  OffRootMotion();
  // SackQB put the blocker on root motion for the break, and this takes him off it again.
  if (Contacts().MyTarget) RigOf(*Contacts().MyTarget).playerMovement_AI->OffRootMotion();
  // The goal is taken at the sacker's own height, so a difference between the two models does not
  // lift or sink it.
  NavMeshMovementAi->Setdestination(WithY(QuarterbackModel().Position(), Position().y));
  while (DistanceTo(QuarterbackModel()) > kLungeFrom) co_await NextFrame();
  co_await BringDownQuarterback();
}

// QBSacked is raised by the callback of the quarterback's animation, not by the end of this
// routine, so listeners must not count on the turn below being finished.
Routine PlayerMovement_AI::BringDownQuarterback() {
  const Ref<AllPlayerScriptRef> quarterback = RigOf(QuarterbackModel());
  NavMeshMovementAi->StopAgent();
  CameraClass::_Inst->SetCameraToBoxView();
  Animation().SetFloat(GetUpFloatTriger, kSackerGetUp);
  // Both tackle floats are chosen before either animation is started by the calls that follow.
  MyStateMachine->SelecteTackleFloat = static_cast<float>(TackleIntEnum::QB_Tackle);
  quarterback->state_Machine_AI->SelecteTackleFloat = static_cast<float>(TackleIntEnum::TackleStraightOn);
  MyStateMachine->PlayTackleAnimations(true);
  quarterback->state_Machine_AI->PlayQBSackAnimation([] { QBSacked.Raise(); });
  quarterback->playerMovement_AI->OnRootmotion();
  // The blockers would back on over the two of them.
  for (Object* attacker : Match().OffencePlayerParent->Children())
    RigOf(*attacker).playerMovement_AI->BlockMoveBool = false;

  // The clip holds the whole lunge, so he only has to be aimed.
  const Quat aim = LookRotation(WithY(QuarterbackModel().Position() - Position(), 0));
  // At 900 degrees a second, 0.35 seconds allow 315 degrees. Even a half turn is done after 0.2
  // seconds, so he ends up facing the aim from any start.
  for (float left = kLungeSeconds; left > 0; left -= DeltaTime()) {
    object().SetRotation(RotateTowards(object().Rotation(), aim, kLungeTurnRate * DeltaTime()));
    co_await NextFrame();
  }
  Animation().SetFloat(SpeedFloatTrigger, 0);
  // Comes after the lunge because it replaces the shot chosen at the start of the routine.
  CameraClass::_Inst->SetCameraAfterPlayerTacked();
}

void PlayerMovement_AI::SackingQB() {
  StopBackpedal();
  if (!IsFree()) return;
  StopRoutines();
  // The agent is held at zero while the animator still gets a walking pace, so with root motion on
  // it is the clip that carries him.
  NavMeshMovementAi->ForceSpeed(0);
  Animation().SetFloat(SpeedFloatTrigger, kBystanderPace);
  OnRootmotion();
}

}  // namespace tevra
