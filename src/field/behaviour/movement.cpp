// The runs, jogs and turns that the rest of a player's behaviour is made of.
#include "field/behaviour/director.h"
#include "field/rig/player_parts.h"

namespace tevra {
namespace {

constexpr float kArrival = 0.5f;
constexpr float kTackleReach = 1.5f;
// How often a run after a moving target checks for arrival and sets a new destination.
constexpr double kReaimPeriod = 0.5;
constexpr float kSpreadPerChaser = 5;

constexpr double kTurnClipSeconds = 1;
constexpr float kTurnEasing = 10;
constexpr float kTurnedEnough = 0.01f;

constexpr float kBenchX = 34;
constexpr float kBenchTurnEasing = 0.8f;
constexpr float kFacingBenchWithin = 0.1f;

constexpr float kAimEasing = 5;

}  // namespace

void PlayerMovement_AI::RunAt(float pace) {
  MovementSpeed = pace;
  MyStateMachine->PlayRunAnimation();
}

// Guards the runs and jogs. RunToDestinationForTackle looks only at HasFinalDestination, so making
// the sack does not bar a player from that chase.
bool PlayerMovement_AI::MayBeSent() const { return !HasFinalDestination && !Contacts().isSackingQB; }

bool PlayerMovement_AI::HasArrived(Vec3 point) const { return GroundDistance(Position(), point) <= kArrival; }

/// The first chaser runs straight at his man, and the others fan out to either side.
float PlayerMovement_AI::ChaserSpread() const {
  const auto& chasers = PlayerManager::Instance->ChaserList;
  const auto listed = std::ranges::find(chasers, Ref<Object>(object()));
  if (!IsDefender() || listed == chasers.end()) return 0;
  // The third chaser has index 2 and runs 10 to one side. The side is drawn anew on each call, so
  // it can change whenever the run is aimed again.
  const float spread = kSpreadPerChaser * static_cast<float>(listed - chasers.begin());
  return RandomInt(0, 10) % 2 == 1 ? spread : -spread;
}

Routine PlayerMovement_AI::RunToDestination(Vec3 point) {
  if (!MayBeSent()) co_return;
  OffRootMotion();
  // The agent takes its speed from his pace, so the pace comes first.
  RunAt(kRoutePace);
  NavMeshMovementAi->Setdestination(point);
  while (!HasArrived(point)) co_await NextFrame();
}

Routine PlayerMovement_AI::RunToDestination(Ref<Object> target) {
  if (!MayBeSent()) co_return;
  OffRootMotion();
  // If this trigger is already current, he keeps the pace he has.
  if (MyStateMachine->CurrentTrigger != NewAnimationTrigger::MoveIdelTrigger) {
    const bool chasing = std::ranges::count(PlayerManager::Instance->ChaserList, Ref<Object>(object())) > 0;
    RunAt(chasing ? kSprintPace : kRunPace);
  }
  while (!HasArrived(target->Position())) {
    // Keeps his own height and shifts the aim sideways by his spread. Arrival is still judged by
    // the target itself.
    NavMeshMovementAi->Setdestination(WithY(target->Position(), Position().y) + kRight * ChaserSpread());
    co_await Seconds(kReaimPeriod);
  }
}

Routine PlayerMovement_AI::JogToDestination(Vec3 point) {
  if (!MayBeSent()) co_return;
  OffRootMotion();
  RunAt(kJogPace);
  NavMeshMovementAi->Setdestination(point);
  while (!HasArrived(point)) co_await NextFrame();
}

Routine PlayerMovement_AI::JogToDestination(Ref<Object> target) {
  if (!MayBeSent()) co_return;
  OffRootMotion();
  RunAt(kJogPace);
  while (!HasArrived(target->Position())) {
    // Aimed again each frame, where the run does so twice a second.
    NavMeshMovementAi->Setdestination(target->Position());
    co_await NextFrame();
  }
  MyStateMachine->PlayIdleAnimation();
}

Routine PlayerMovement_AI::JogToDestinationEndLess(Ref<Object> /*target*/) {
  // There is no wait in here, so _CoverTarget can start it every frame without routines piling up.
  if (!MayBeSent()) co_return;
  OffRootMotion();
  RunAt(kJogPace);
}

Routine PlayerMovement_AI::RunToDestinationForTackle(Ref<Object> target) {
  if (HasFinalDestination) co_return;
  OffRootMotion();
  RunAt(kSprintPace);
  while (GroundDistance(Position(), target->Position()) > kTackleReach) {
    // With a TackleOffset of 0.2 and the runner 10 away, he aims 2 ahead of him. The lead shrinks
    // as he closes, and at zero he runs straight at him.
    const float lead = DistanceTo(*target) * AMovementAI::_instance->TackleOffset;
    NavMeshMovementAi->Setdestination(target->Position() + target->Forward() * lead);
    co_await NextFrame();
  }
  // Reached only within 1.5 of the target. If he starts that near, he is never sent anywhere and
  // the tackle comes at once.
  Contacts().ForTackle(*target);
}

Routine PlayerMovement_AI::TurnPlayer180(Direction direction, Vec3 point) {
  // Taken once, before the clip plays, so the turn ends at the yaw the point had at the start.
  const float wanted = Contacts().AimProbe(point);
  if (direction == Direction::Right) Animation().SetTrigger(AnimatorTriggers::Turn180Right);
  if (direction == Direction::Left) Animation().SetTrigger(AnimatorTriggers::Turn180Left);
  // Waited out even when neither trigger was set.
  co_await Seconds(kTurnClipSeconds);

  // The agent would otherwise turn him too, against the easing below. It gets the turning back
  // after the loop, also when a throw ends it early.
  Rig().agent->update_rotation = false;
  Animation().SetFloat(NewAnimationTrigger::TurnSpeedFloatTrigger, 0);
  while (std::abs(object().LocalAngles().y - wanted) > kTurnedEnough && !GameController::HasBallThrown) {
    object().SetLocalRotation(
        FromYaw(LerpAngle(object().LocalAngles().y, wanted, kTurnEasing * DeltaTime())));
    co_await NextLiveFrame();
  }
  Rig().agent->update_rotation = true;
}

Routine PlayerMovement_AI::TurnToPoint() {
  const Vec3 bench{IsDefender() ? kBenchX : -kBenchX, Position().y, 0};
  co_await NextFrame();
  if (!GO) GO = Object::Create(Rig().object().name + " Temp");
  while (GO && std::abs(DeltaAngle(object().Yaw(), GO->Yaw())) > kFacingBenchWithin) {
    GO->SetPosition(Position());
    // The helper stands where he does and faces the bench, which gives the yaw to ease toward.
    GO->LookAt(bench);
    object().SetYaw(LerpAngle(object().Yaw(), GO->Yaw(), kBenchTurnEasing * DeltaTime()));
    co_await NextFrame();
  }
  // Closes the last tenth that the loop leaves.
  object().LookAt(bench);
  if (GO) GO->Destroy();
}

Routine PlayerMovement_AI::TurnToTarget() {
  QBlookAT = true;
  // Runs until OnBallThrowed clears the flag. He faces the intended receiver even when the outcome
  // is an interception.
  while (QBlookAT) {
    const Vec3 to_receiver = WithY(AMovementAI::_instance->ReceiverModel().Position() - Position(), 0);
    object().SetRotation(Slerp(object().Rotation(), LookRotation(to_receiver), kAimEasing * DeltaTime()));
    co_await NextFrame();
  }
}

}  // namespace tevra
