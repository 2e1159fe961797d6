// At the snap each paired attacker closes with his defender and locks on.
#include "field/rig/player_parts.h"

namespace tevra {
namespace {

constexpr float kLockedDistance = 0.83f;
constexpr float kHandsOnDistance = 1.7f;
// Both players take a step of this size: at 60 frames a second, 4 / 60 or about 0.07 each per
// frame.
constexpr float kClosingSpeed = 4;
constexpr float kFacingEasing = 3;

// While the defender's last trigger is a stance or idle one, PlayBlocking does not pull him in.
bool StandsHisGround(const State_Machine_AI& defender) {
  using namespace AnimatorTriggers;
  const std::string& doing = defender.CurrentTrigger;
  return doing == StanceTrigger || doing == StanceTriggerV2 || doing == IdleTrigger;
}

}  // namespace

void CollisionDetectionScript::PlayStart() {
  if (!playerMovement_->IsQuarterback() && !isSackingQB) Start(PlayBlocking());
}

void CollisionDetectionScript::LookAtTarget() {
  AimProbe(MyTarget->Position());
  // Turns by a share of the angle that remains: at 60 frames a second 3 / 60, a twentieth per
  // frame. AimProbe goes first because its pointer gives the yaw to turn to.
  object().SetYaw(LerpAngle(object().Yaw(), DirectionVector->Yaw(), kFacingEasing * DeltaTime()));
}

Routine CollisionDetectionScript::PlayBlocking() {
  // PairWith gives both players a target, so the snap starts this on either end. A defender's own
  // run ends at the IsDefender test at the latest, which leaves one routine to move the pair.
  if (!MyTarget) co_return;
  const Ref<AllPlayerScriptRef> defender = RigOf(*MyTarget);
  if (Rig().player->AmIBallReciever) {
    defender->state_Machine_AI->PlayWaitforPlayer();
    co_return;
  }
  if (playerMovement_->IsDefender() || defender->playerMovement_AI->MyRole == TeamPlayers::DB) co_return;

  // By then the defender has heard of the snap too, and may be dropping into coverage.
  co_await EndOfFrame();
  if (defender->playerMovement_AI->IsMovingBack) co_return;
  MyAnimator().root_motion = defender->animator->root_motion = false;
  // MayTackle and Tackle turn away a player who has this set, so neither of the two tackles
  // meanwhile.
  isPlayingBlock = defender->collisionDetectionScript->isPlayingBlock = true;

  while (DistanceTo(*MyTarget) > kLockedDistance && !defender->collisionDetectionScript->isSackingQB) {
    if (!StandsHisGround(*defender->state_Machine_AI)) CloseIn(*defender);
    const bool in_reach = DistanceTo(*MyTarget) < kHandsOnDistance;
    if (in_reach && _State_Machine_AI->CurrentTrigger != AnimatorTriggers::BlockTriggerOffence)
      Engage(*defender);
    co_await NextLiveFrame();
  }
}

void CollisionDetectionScript::CloseIn(AllPlayerScriptRef& defender) {
  Object& opponent = *defender.MyChild;
  const float step = kClosingSpeed * DeltaTime();
  // The defender moves first, so that the blocker turns and steps towards where he stands now.
  StepToward(opponent, BlockPos->Position(), step);
  FaceLevel(object(), opponent.Position());
  StepToward(object(), opponent.Position(), step);
  FaceLevel(opponent, Position());
}

void CollisionDetectionScript::Engage(AllPlayerScriptRef& defender) {
  // Latches on the first call, so later frames within reach do not restart the clips.
  if (std::exchange(HasPlayedBlock, true)) return;
  _State_Machine_AI->PlayBlock();
  defender.state_Machine_AI->PlayBlock();
  if (playerMovement_->MyRole != TeamPlayers::WR)
    defender.playerMovement_AI->StartToMoveBlockDef(*DirectionVector);
}

}  // namespace tevra
