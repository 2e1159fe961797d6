// After the question: receivers look for space, defenders pick them up, and at the throw everyone gives
// chase.
#include "field/behaviour/director.h"
#include "field/field_size.h"
#include "field/rig/player_parts.h"

namespace tevra {
namespace {

// These split covering into three bands: at 1.5 from his man he waits, at 6 he jogs, and from 10
// on he runs.
constexpr float kCoverWaitsWithin = 2;
constexpr float kCoverJogsWithin = 10;

constexpr float kTurnFreeAngle = 60;
constexpr int kWanderHalfWidth = 20;
constexpr float kWanderBack = 10;
constexpr float kWanderAhead = 5;
constexpr float kWanderArrival = 3;
constexpr double kWanderCheckPeriod = 0.1;
/// Facing a sideline or the end line, he has no spot ahead of him. After this long any spot will do.
constexpr double kLongestWanderChoice = 0.6;

constexpr double kChasersListedAfter = 0.2;
constexpr double kChaserDrawPeriod = 0.3;
constexpr int kChaserDraws = 10;

Vec3 DrawWanderPoint(float around_z) {
  // Whole steps across the field, but any depth from 10 behind the given z to 5 ahead of it.
  const auto x = static_cast<float>(RandomInt(-kWanderHalfWidth, kWanderHalfWidth));
  return InsideField({x, 0, RandomFloat(around_z - kWanderBack, around_z + kWanderAhead)});
}

}  // namespace

// Raised by GameResumed. A free attacker wanders, while a free defender covers the nearest
// receiver, or goes straight for the tackle if that is the man the pass is meant for.
void PlayerMovement_AI::PlayerCompletedPath() {
  OffRootMotion();
  if (!IsFree()) return;
  if (!IsDefender()) return StartWandering();

  Mark("MyRole");
  Object& target = DecideNearestTarget();
  if (&target != &AMovementAI::_instance->ReceiverModel()) return CoverTarget(target);
  Mark("Nearsst");
  Mark("_Tackerrr");
  Rig().box->SetEnabled(false);
  ChaseReceiver();
}

void PlayerMovement_AI::ChaseReceiver() {
  Start(RunToDestinationForTackle(AMovementAI::_instance->ReceiverModel()));
}

Object& PlayerMovement_AI::DecideNearestTarget() {
  using enum TeamPlayers;
  // The search starts from the player held since the last call, at first the one OnPlayStart
  // looked up, so OnPlayStart must have run. Only a strictly nearer candidate replaces him.
  float least = DistanceTo(*leastDistancePlayer);
  for (const Ref<Object>& candidate : PlayerManager::Instance->WithRoles({WR, TE, FB, HB})) {
    const float distance = DistanceTo(candidate->Child(0));
    if (distance >= least) continue;
    least = distance;
    leastDistancePlayer = candidate;
  }
  return leastDistancePlayer->Child(0);
}

void PlayerMovement_AI::CoverTarget(Object& target) {
  CoverTargetBool = true;
  Start(_CoverTarget(target));
}

Routine PlayerMovement_AI::_CoverTarget(Ref<Object> target) {
  RoutineHandle run;
  // The band is chosen afresh each frame. Clearing CoverTargetBool, as DropAssignment does, ends
  // this loop at its next check.
  while (CoverTargetBool && !AmIBallIntended) {
    const float distance = DistanceTo(*target);
    if (distance < kCoverWaitsWithin) {
      MyStateMachine->PlayWaitforPlayer();
      NavMeshMovementAi->ForceSpeed(0);
    } else if (distance < kCoverJogsWithin) {
      Start(JogToDestinationEndLess(target));
      // He may never have been sent anywhere, and would jog on the spot.
      if (MayBeSent()) NavMeshMovementAi->Setdestination(target->Position());
    } else if (!run.IsRunning()) {
      // The handle keeps a second run from starting while the first is still following him.
      run = Start(RunToDestination(target));
    }
    co_await NextFrame();
  }
}

Direction PlayerMovement_AI::CheckDirection(Vec3 point) {
  return SideOf(Contacts().AimProbe(point), kTurnFreeAngle);
}

Direction PlayerMovement_AI::CheckObjectDirection(Vec3 point) {
  return QuarterOf(Contacts().AimProbe(point));
}

void PlayerMovement_AI::StartWandering() {
  Wander = true;
  Start(RandomNavSphereCo([this](Vec3 point) { Start(wandering(point)); }));
}

Routine PlayerMovement_AI::RandomNavSphereCo(std::function<void(Vec3)> chosen) {
  // Zero means that no wander has begun since the last pause, as GamePaused clears it.
  if (PlayerClone == Vec3{}) PlayerClone = Position();
  const double give_up_at = GameTime() + kLongestWanderChoice;
  Vec3 point = DrawWanderPoint(PlayerClone.z);
  bool ahead = CheckObjectDirection(point) == Direction::Front;
  while (!ahead && GameTime() < give_up_at) {
    // The first draw was made around the start of his wander. Redraws, one a frame, use where he
    // is now, since he may still be moving.
    point = DrawWanderPoint(Position().z);
    ahead = CheckObjectDirection(point) == Direction::Front;
    co_await NextFrame();
  }
  chosen(point);
}

Routine PlayerMovement_AI::wandering(Vec3 point) {
  // The choice may have taken so long that he has other things to do by now.
  if (Contacts().isSackingQB || !Wander) co_return;
  const Direction direction = CheckDirection(point);
  RunAt(kRunPace);
  Start(TurnPlayer180(direction, point));
  NavMeshMovementAi->Setdestination(point);

  while (Wander) {
    const float distance = Distance(Position(), point);
    co_await Seconds(kWanderCheckPeriod);
    // The distance was taken before the wait, so he may be a little nearer by now. Clearing the
    // flag also skips the jog below and ends the loop.
    if (distance <= kWanderArrival) Wander = false;
    // He sets off at a run and drops to a jog from the first check. A pace of zero is left alone,
    // or a player who was halted would set off again.
    if (Wander && MovementSpeed != 0) Start(JogToDestination(point));
    co_await NextFrame();
  }
}

void PlayerMovement_AI::OnBallThrowed() {
  QBlookAT = false;
  DropAssignment();
  // When the pass is going to be intercepted, the receiver it was meant for does not join the
  // chase.
  const bool passed_over = Rig().player->AmIBallReciever && IsInterception(Outcome());
  if (passed_over || !IsFree() || MyRole == TeamPlayers::C) return;

  if (!IsDefender()) {
    Start(SetRandomPlayerToFollow());
    return;
  }
  Rig().box->SetEnabled(false);
  // Being listed is what lets an attacker draw him in SetRandomPlayerToFollow.
  PlayerManager::Instance->AddChaser(object());
  ChaseReceiver();
}

Routine PlayerMovement_AI::SetRandomPlayerToFollow() {
  // Leaves the defenders time to list themselves. If the first draw finds one, the jog starts
  // after 0.2 + 0.3 + 0.3 = 0.8 seconds. Ten empty draws end the routine after about 3.5 seconds
  // with no jog.
  co_await Seconds(kChasersListedAfter);
  Ref<Object> target;
  for (int draw = 0; !target && draw < kChaserDraws; ++draw) {
    target = PlayerManager::Instance->RandomChaser();
    co_await Seconds(kChaserDrawPeriod);
  }
  co_await Seconds(kChaserDrawPeriod);
  if (target) Start(JogToDestinationEndLess(target));
}

}  // namespace tevra
