// What a touch means: an opponent to pair with, the snapped ball, or the end of the field.
#include "field/ball/ball.h"
#include "field/ball/snap_and_throw.h"
#include "field/layers.h"
#include "field/rig/player_parts.h"
#include "field/tags.h"

namespace tevra {
namespace {

constexpr float kSnapReach = 1.5f;
/// The toss is at the quarterback's hand after half a second, wherever he stands.
constexpr double kLongestSnapSeconds = 0.55;
constexpr float kEndZoneSpeed = 3;

}  // namespace

void CollisionDetectionScript::OnEnable() {
  Listen(BallControlScript::BallSnaped, &CollisionDetectionScript::PlayStart);
  isSackingQB = false;
}

void CollisionDetectionScript::OnMessage(std::string_view name, float /*value*/) {
  if (name == "AnimationEnd") AnimationEnd();
}

float CollisionDetectionScript::AimProbe(Vec3 point) {
  DirectionVector->LookAt(point);
  return YawOf(DirectionVector->LocalRotation() * kForward);
}

void CollisionDetectionScript::OnTriggerEnter(Collider& other) {
  const std::string& tag = other.object().tag;
  if (tag == StringConstants::DefencePlayerTag) PairWith(other.object());
  // Only the snap is his to take, and not the pass as it leaves him or a return that runs by.
  if (tag == kBallTag && playerMovement_->IsQuarterback() && !std::exchange(awaited_snap_, true)) {
    Start(AwaitSnap());
  }
  if (tag == StringConstants::EndZoneTagLeft) TurnBackFromEndLine();
}

void CollisionDetectionScript::PairWith(Object& defender) {
  CollisionDetectionScript& theirs = *RigOf(defender).collisionDetectionScript;
  if (MyTarget || theirs.MyTarget || isSackingQB) return;
  if (playerMovement_->IsDefender() || playerMovement_->MyRole == TeamPlayers::TE) return;
  MyTarget = defender;
  theirs.MyTarget = object();
}

Routine CollisionDetectionScript::AwaitSnap() {
  // Under centre he is touching the ball long before it is his.
  while (!Ball::_instance->IsBallSnaped) co_await NextFrame();
  const double latest = GameTime() + kLongestSnapSeconds;
  while (DistanceTo(Ball::_instance->object()) > kSnapReach && GameTime() < latest) co_await NextFrame();
  playerMovement_->OnBallSnapEnd();
}

void CollisionDetectionScript::TurnBackFromEndLine() {
  // Once the ball is in the air everyone has somewhere to go.
  if (!GameController::Instance || !Match().BallSnapped || GameController::HasBallThrown) return;
  if (playerMovement_->IsDefender()) {
    playerMovement_->StopBackpedal();
    playerMovement_->CoverTarget(playerMovement_->DecideNearestTarget());
  } else if (!playerMovement_->Wander) {
    playerMovement_->StartWandering();
  }
  playerMovement_->OffRootMotion();
  Rig().navMeshMovement->SetSpeed(kEndZoneSpeed);
}

}  // namespace tevra
