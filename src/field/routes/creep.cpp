// Before the snap a player may steal to another spot, and settle into his stance again there.
#include "field/markers/marker.h"
#include "field/placement/positioner.h"
#include "field/rig/player_parts.h"
#include "field/routes/route_runner.h"

namespace tevra {
namespace {

constexpr double kCreepDelay = 3;
constexpr float kCreepArrival = 1;
/// To a nearer spot beside him he shuffles sideways; to a farther one he turns and walks.
constexpr float kLongestShuffle = 5;
constexpr float kCreepTurnEasing = 2;
constexpr float kLayerEasing = 3;
constexpr float kLayerFadedWithin = 0.1f;
constexpr float kTurnedBackWithin = 0.5f;

}  // namespace

// Runs once, from OnStart. A player without creep spots, or one whose ball is snapped within these
// three seconds, keeps his place.
Routine AnimatePlay3dView::CreepWhenDue() {
  co_await Seconds(kCreepDelay);
  if (!CreepMovementPos.empty() && !Match().BallSnapped) PlayCreepMovement();
}

void AnimatePlay3dView::PlayCreepMovement() {
  // Turnplayer brings him back to this yaw, so it has to be read before the creep turns him.
  myAngleBeforCreep = object().LocalAngles().y;
  CreepListIndex = 0;
  CreepTarget = CreepMovementPos.at(0);
  MyStateMachine->PlayCreepMovement();
  Start(PlayCreep());
}

// The result is added to the bearing of the goal to give the yaw he should hold. A near goal on
// his left at bearing 270 gives 270 + 90 = 360, so he goes on facing 0 while he shuffles; a far
// one gives 0, and he turns to face it.
float AnimatePlay3dView::ShowCreepToward(Vec3 goal) {
  const auto show = [this](float forward, float right) {
    MyAnimator->SetFloat(NewAnimationTrigger::CreepFrontBackFloat, forward);
    MyAnimator->SetFloat(NewAnimationTrigger::CreepLeftRightFloat, right);
  };
  const Direction direction = CheckObjectDirection(goal);
  if (direction == Direction::Front || direction == Direction::Back) {
    show(direction == Direction::Front ? 1 : -1, 0);
    return direction == Direction::Front ? 0 : 180;
  }
  const bool sideways = Distance(Position(), goal) < kLongestShuffle;
  show(sideways ? 0 : 1, direction == Direction::Left ? -1 : 1);
  if (!sideways) return 0;
  return direction == Direction::Left ? 90 : 270;
}

Routine AnimatePlay3dView::PlayCreep() {
  // Taken at his own height, so that the arrival test measures ground distance alone.
  const Vec3 goal = WithY(CreepTarget->Position(), Position().y);
  const float facing_offset = ShowCreepToward(goal);
  layer_fade_.Stop();
  layer_fade_ = Start(SlowLayer(0));

  while (Distance(Position(), goal) > kCreepArrival) {
    // The snap ends the creep on the spot: OnCreepComplete is skipped, so no stance is played over
    // his route.
    if (Match().BallSnapped) co_return;
    const float facing = YawOf(goal - Position()) + facing_offset;
    object().SetYaw(LerpAngle(object().Yaw(), facing, kCreepTurnEasing * DeltaTime()));
    co_await NextFrame();
  }
  // Counted up before the test: with two spots, the first arrival gives 1 and goes on, the second
  // gives 2 and finishes.
  if (++CreepListIndex >= std::ssize(CreepMovementPos)) {
    OnCreepComplete();
    co_return;
  }
  CreepTarget = CreepMovementPos[CreepListIndex];
  LogError("eroor{}", CreepListIndex);
  // Each leg is a fresh routine, so the choice between shuffling and walking is made again from
  // where he now stands.
  Start(PlayCreep());
}

Routine AnimatePlay3dView::SlowLayer(float weight) {
  const int layer = MyAnimator->LayerCount() - 1;
  // Each step covers a share of what is left, so the fade slows as it nears the weight and needs a
  // tolerance to end. From 1 to 0 in frames of 0.1 s it goes 0.7, 0.49, 0.34 and so on, and stops
  // at about 0.08.
  while (std::abs(MyAnimator->LayerWeight(layer) - weight) > kLayerFadedWithin) {
    MyAnimator->SetLayerWeight(layer,
                               Lerp(MyAnimator->LayerWeight(layer), weight, kLayerEasing * DeltaTime()));
    co_await NextLiveFrame();
  }
}

void AnimatePlay3dView::OnCreepComplete() {
  // A short creep can end while the fade to 0 still runs; left alone, the two would pull the layer
  // opposite ways.
  layer_fade_.Stop();
  layer_fade_ = Start(SlowLayer(1));
  MyMovementAi->Associated2dModel->SetPosition(Position());
  const Object& markers = *PlayerPostioner::Instance->UIFieldPlayerParentDefense;
  if (markers.ChildCount() > 0) markers.Child(0).Get<PlayEditorPlayerScript>()->UpdateRoutes();
  // PlayCreep tests the distance before the snap, so a player who arrives as the ball is snapped
  // still gets here.
  if (Match().BallSnapped) return;
  Start(Turnplayer());
  MyStateMachine->PlayStanceAnimation();
}

Routine AnimatePlay3dView::Turnplayer() {
  // From the snap on it would pull against his route.
  const auto yaw = [this] { return object().LocalAngles().y; };
  // DeltaAngle takes the short way round, so 350 and 10 are 20 degrees apart, not 340.
  while (std::abs(DeltaAngle(yaw(), myAngleBeforCreep)) > kTurnedBackWithin && !Match().BallSnapped) {
    object().SetLocalRotation(FromYaw(LerpAngle(yaw(), myAngleBeforCreep, DeltaTime())));
    co_await NextFrame();
  }
}

}  // namespace tevra
