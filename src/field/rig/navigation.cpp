/*
 * Passes movement orders to a player's agent and drops most of them while he is held. Speed, stop
 * flag and destination are written straight to the agent, so a later order replaces an earlier
 * one.
 */
#include "field/field_size.h"
#include "field/rig/player_parts.h"

namespace tevra {
namespace {

constexpr float kCarryOnSeconds = 1;
constexpr float kSlowestCarryOn = 0.5f;

}  // namespace

void NavMeshMovement::OnCreate() {
  myNavMeshAgent = object().Get<Agent>();
  MyStateMachine = object().Get<State_Machine_AI>();
}

bool NavMeshMovement::IsHeld() const {
  // A missing agent counts as held, so callers that pass this test may use the agent without
  // checking it again.
  return !myNavMeshAgent || GameController::IsPaused || Rig().collisionDetectionScript->isPlayingTackle;
}

void NavMeshMovement::Setdestination(Vec3 target) {
  if (IsHeld() || !GameController::IsGamePlaying || !myNavMeshAgent->IsEnabled()) return;
  myNavMeshAgent->speed = kYardsPerPace * Rig().playerMovement_AI->MovementSpeed;
  myNavMeshAgent->stopped = false;
  myNavMeshAgent->SetDestination(target);
}

void NavMeshMovement::SetSpeed(float speed) {
  if (speed != 0 && !IsHeld()) myNavMeshAgent->speed = speed;
}

void NavMeshMovement::ForceSpeed(float speed) {
  if (myNavMeshAgent) myNavMeshAgent->speed = speed;
}

void NavMeshMovement::StopAgent() {
  if (!myNavMeshAgent) return;
  // The stop flag is touched only on an enabled agent; the speed drops to 0 either way.
  if (myNavMeshAgent->IsEnabled()) myNavMeshAgent->stopped = true;
  myNavMeshAgent->speed = 0;
}

void NavMeshMovement::CarryOn(Vec3 velocity) {
  if (IsHeld() || Length(velocity) < kSlowestCarryOn) return;
  myNavMeshAgent->velocity = velocity;
  myNavMeshAgent->speed = Length(velocity);
  myNavMeshAgent->stopped = false;
  // At 6 yards a second the goal lies 6 yards ahead, before InsideField is applied.
  myNavMeshAgent->SetDestination(InsideField(Position() + velocity * kCarryOnSeconds));
}

void NavMeshMovement::DesableNavmesh() {
  if (myNavMeshAgent) myNavMeshAgent->Destroy();
}

Routine NavMeshMovement::setDestitnation(Ref<Object> /*target*/) {
  while (MyStateMachine->CurrentTrigger == AnimatorTriggers::SlowRunning) co_await NextFrame();
}

}  // namespace tevra
