// A pair in a block drifts back together: the blocker gives ground and his defender stays on him.
#include "field/rig/player_parts.h"

namespace tevra {
namespace {

constexpr double kHoldDelay = 0.2;
constexpr float kHoldSlack = 0.03f;
constexpr float kHoldSpeed = 4;

/// The wider a blocker stands, the faster he gives ground, which bends the line into a pocket.
float RetreatSpeed(float from_quarterback) { return (std::abs(from_quarterback) + 0.2f) * 0.25f; }

}  // namespace

Routine PlayerMovement_AI::KeepPlayerStuck(Ref<Object> stick_point) {
  BlockMoveBool = true;
  co_await Seconds(kHoldDelay);
  stick_point->SetPosition(Position());
  Contacts().DirectionVector->SetPosition(Position());
  RigOf(*Contacts().MyTarget).playerMovement_AI->StartMoveBlockOffence();

  while (BlockMoveBool) {
    if (!BlockMovePaused) {
      if (DistanceTo(*stick_point) > kHoldSlack) {
        StepToward(object(), stick_point->Position(), kHoldSpeed * DeltaTime());
      }
      Contacts().LookAtTarget();
    }
    co_await NextFrame();
  }
}

void PlayerMovement_AI::StartMoveBlockOffence() {
  BlockMoveBool = true;
  // His block clip and his defender's hold both start him giving ground; he gives it once.
  if (!retreat_.IsRunning()) retreat_ = Start(MovePlayerBack());
}

Routine PlayerMovement_AI::MovePlayerBack() {
  const float speed = RetreatSpeed(Position().x - QuarterbackModel().Position().x);
  while (BlockMoveBool) {
    if (!BlockMovePaused) object().SetPosition(Position() - object().Forward() * DeltaTime() * speed);
    co_await NextFrame();
  }
}

void PlayerMovement_AI::StopBlockTarget() {
  BlockMoveBool = false;
  RunAt(0);
}

}  // namespace tevra
