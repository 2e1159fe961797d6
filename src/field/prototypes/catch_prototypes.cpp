/*
 * Moves a figure's hand targets to the ball's destination, and separately brings a receiver to
 * that spot in a given time. The hand routine touches only the target objects; the late update
 * copies them into the animator's goals, so the hands follow only while both run. The receiver's
 * clip speed is set once as the run starts, and his turn is then spread over the following frames.
 */
#include "field/prototypes/catch_prototypes.h"

#include <limits>

#include "field/behaviour/director.h"
#include "field/editor_port.h"
#include "field/rig/player_parts.h"

namespace tevra {
namespace {

const Vec3 kLeftHandFromRight{1.74f, -0.85f, 0.17f};
constexpr float kRightHandRoll = -90;
constexpr float kLeftHandRoll = 117;
/// The hands have turned after a quarter of the way.
constexpr float kHandTurnRate = 4;

constexpr float kUsualRunSeconds = 2.5f;
constexpr float kTurnEasing = 10;

void Pull(IkGoals::Hand& hand, IkGoals::Point& knee, const Object& target) {
  hand = {target.Position(), target.Rotation(), 1, 1};
  knee = {target.Position(), 1};
}

// No positive float is smaller than this bound, so only a distance of exactly 0 passes.
bool IsAt(const Object& runner, Vec3 point) {
  return Distance(runner.Position(), point) < std::numeric_limits<float>::denorm_min();
}

}  // namespace

void IKControl::OnStart() {
  animator = object().Get<Animator>();
  // The bend from elbow to wrist in the starting pose, later used as the target's own x angle: a
  // wrist at 30 and an elbow at 10 give 20.
  XRightRotationOffset = rightWrist->Angles().x - rightElbow->Angles().x;
  XLeftRotationOffset = leftWrist->Angles().x - leftElbow->Angles().x;
  leftHandObj->SetRotation(leftWrist->Rotation());
}

void IKControl::LateUpdate() {
  if (!animator) return;
  // Built afresh on each call, so a goal whose target or switch has gone falls back to its default
  // instead of keeping the last value.
  IkGoals goals;
  if (ikActive && lookObj && rightHandObj) goals.gaze = {rightHandObj->Position(), 1};
  if (ikActive && rightHandObj) Pull(goals.right_hand, goals.right_knee, *rightHandObj);
  if (ikActive && leftHandObj) Pull(goals.left_hand, goals.left_knee, *leftHandObj);
  animator->ik = goals;
}

Routine IKControl::MoveIKToCatchBall(float time, Vec3 destination, Ref<RigidBody> /*ball*/) {
  ikActive = true;
  destination.y += PlaysManager::instance->yDisplacement;
  LogInfo("<b> Time is : </b>{}", time);
  const Vec3 right_start = rightHandObj->Position();
  const Vec3 left_start = leftHandObj->LocalPosition();
  const Vec3 right_angles = rightHandObj->Angles();
  const Vec3 left_angles = leftHandObj->Angles();

  // Time is added before it is used, so the pass that crosses `time` still runs and brings the
  // share to at least 1. A `time` of 0 gives one pass with a share of 1.
  for (float elapsed = 0; elapsed <= time; co_await NextFrame()) {
    elapsed += DeltaTime();
    const float share = time > 0 ? elapsed / time : 1;
    const float turned = kHandTurnRate * share;
    rightHandObj->SetPosition(Lerp(right_start, destination, share));
    rightHandObj->SetAngles(
        Slerp(right_angles, Vec3{XRightRotationOffset, right_angles.y, kRightHandRoll}, turned));
    // Must follow the right hand's move, because it aims at the place where that target is now.
    leftHandObj->SetLocalPosition(
        Lerp(left_start, rightHandObj->LocalPosition() + kLeftHandFromRight, share));
    leftHandObj->SetAngles(
        Slerp(left_angles, Vec3{XLeftRotationOffset, left_angles.y, kLeftHandRoll}, turned));
  }
}

void RunningCatchReceiver::OnStart() {
  _State_Machine_AI = object().Get<State_Machine_AI>();
  playerMovement_ = object().Get<PlayerMovement_AI>();
}

void RunningCatchReceiver::GoToDestination(float time) {
  if (!IsAt(object(), AMovementAI::_instance->BallDestination())) RunIn(time);
}

void RunningCatchReceiver::GoToDestination() { RunIn(kUsualRunSeconds); }

void RunningCatchReceiver::RunIn(float time) {
  timeToCover = time;
  Port<EditorPort>().DisableRouteWalker(object());
  goToDestination = true;
  const Vec3 goal = AMovementAI::_instance->BallDestination();
  destinationTrigger->object().SetPosition(goal);
  // Covering 10.72 yards in 2 seconds with a clip made for 5.36 yards a second gives a speed of 1.
  // A time of 0 would divide by zero, so the speed is then left as it was.
  if (time > 0)
    object().Get<Animator>()->speed = Distance(object().Position(), goal) / time / runningAnimationSpeed;
  Start(TurnToDestination());
}

Routine RunningCatchReceiver::TurnToDestination() {
  const auto goal = [this] { return destinationTrigger->object().Position(); };
  // The arrival test also keeps a zero direction out of LookRotation.
  while (rotationTimer <= rotationTime && !IsAt(object(), goal())) {
    rotationTimer += DeltaTime();
    object().SetRotation(
        Slerp(object().Rotation(), LookRotation(goal() - object().Position()), kTurnEasing * DeltaTime()));
    co_await NextFrame();
  }
}

}  // namespace tevra
