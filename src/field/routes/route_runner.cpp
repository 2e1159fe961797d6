#include "field/routes/route_runner.h"

#include "field/ball/ball.h"
#include "field/ball/snap_and_throw.h"
#include "field/field_size.h"
#include "field/placement/positioner.h"
#include "field/rig/player_parts.h"
#include "match/play_caller.h"
#include "platform/text/strings.h"

namespace tevra {
namespace {

using enum TeamPlayers;

constexpr float kFrontAngle = 70;
/// A single handle nearer than this marks a block, and not a route.
constexpr float kBlockReach = 5;
constexpr float kLegArrival = 1;
constexpr float kTurnRate = 530;
/// A linebacker this near the ball, across the field, drops straight back.
constexpr float kBoxHalfWidth = 5;
/// A defender pulls up this far short of the deepest spot.
constexpr float kPullUpDistance = 0.8f;

constexpr float kGuideHeight = 0.56f;
constexpr float kGuideArrival = 0.02f;
constexpr float kCurveArrival = 0.2f;

}  // namespace

void AnimatePlay3dView::OnEnable() {
  Listen(BallControlScript::BallSnaped, &AnimatePlay3dView::OnAnimatePlay);
}

void AnimatePlay3dView::OnStart() {
  MyStateMachine = object().Get<State_Machine_AI>();
  MyMovementAi = object().Get<PlayerMovement_AI>();
  NavMeshMovementAi = object().Get<NavMeshMovement>();
  MyAnimator = object().Get<Animator>();
  if (GameController::Instance) Start(CreepWhenDue());
}

Direction AnimatePlay3dView::CheckDirection(Vec3 point) {
  return SideOf(Rig().collisionDetectionScript->AimProbe(point), kFrontAngle);
}

Direction AnimatePlay3dView::CheckObjectDirection(Vec3 point) {
  const Direction direction = QuarterOf(Rig().collisionDetectionScript->AimProbe(point));
  if (direction != Direction::Back) LogInfo("{}", NameOf(direction));
  return direction;
}

bool AnimatePlay3dView::IsDeepDefender() const {
  const TeamPlayers role = MyMovementAi->MyRole;
  return role == DB || role == FS || role == SS;
}

void AnimatePlay3dView::OnAnimatePlay() {
  if (Isplayer) {
    if (MyMovementAi->IsQuarterback()) return;
    if (Match().CurrentPlay == EnumData::typeOfPlays::PlayAction && MyMovementAi->MyRole == HB) {
      return MyMovementAi->GoToQBForTake();
    }
    MyAnimator->SetTrigger(NewAnimationTrigger::StopDefenceTrigger);
    MyStateMachine->PlayRunAnimation();
    if (MyMovementAi->IsDefender()) Start(HoldAtEndLine());
  }
  if (pathType == PathType::STRAIGHT || pathType == PathType::BLOCK) StartStraightPath();
  if (pathType == PathType::CURVE) Start(MovementForCurve());
}

void AnimatePlay3dView::StartStraightPath() {
  const TeamPlayers role = MyMovementAi->MyRole;
  if (AllTargetPos.empty()) return LogError("my role Error{}", NameOf(role));
  EndTarget = AllTargetPos.front();

  const bool stays_close = AllTargetPos.size() == 1 && DistanceTo(*EndTarget) < kBlockReach;
  const bool has_opponent = Rig().collisionDetectionScript->MyTarget && !Rig().player->AmIBallReciever;
  bool blocks = (stays_close || has_opponent) && role != WR && role != DB && role != TE;
  if (blocks && role == LB) blocks = CheckDirection(EndTarget->Position()) == Direction::Front;
  if (blocks) return PlayBlock();
  Start(MovementForStraight());
}

void AnimatePlay3dView::PlayBlock() {
  if (!MyMovementAi->IsDefender()) return MyStateMachine->PlayWaitforPlayer();
  if (!Rig().collisionDetectionScript->MyTarget) Start(MovementForStraight());
  MyMovementAi->RunAt(kRoutePace);
}

bool AnimatePlay3dView::TakeUpCoverage() {
  const TeamPlayers role = MyMovementAi->MyRole;
  if (role == DB && IsManCoverage()) {
    const Ref<Object> his_man = Rig().collisionDetectionScript->MyTarget;
    if (his_man) MyMovementAi->CoverTarget(*his_man);
    return !his_man;
  }
  if (IsDeepDefender() && EndTarget->Position().z > Position().z) MyMovementAi->StartBackpedal();
  if (role != LB) return true;

  const std::string& coverage = PlayManger::Instance->SelectedCoverName;
  const bool two_man = Contains(coverage, "COV-2 MAN");
  LogInfo("{}PlayManger.Instance.SelectedCoverName.ContainsCOV - 2 MAN){}", coverage,
          two_man ? "True" : "False");
  const bool drops = two_man || std::abs(Position().x - Ball::_instance->_Ball->Position().x) < kBoxHalfWidth;
  if (drops) MyMovementAi->StartBackpedal();
  return !drops;
}

Routine AnimatePlay3dView::MovementForStraight() {
  // Once his agent has him, the remaining legs are only counted off.
  if (!GameController::HasBallThrown && MyAnimator->root_motion) {
    MyMovementAi->RunAt(MyMovementAi->MyRole == LB ? kRunPace : kRoutePace);
    if (!TakeUpCoverage()) co_return;
  }

  const Vec3 goal = InsideField(WithY(EndTarget->Position(), Position().y));
  while (Distance(Position(), goal) > kLegArrival && !GameController::HasBallThrown) {
    // While his agent or a block moves him, it also turns him.
    if (MyAnimator->root_motion) SteerToward(goal);
    co_await NextLiveFrame();
  }

  if (IsDeepDefender() || ++PosListIndex >= std::ssize(AllTargetPos)) co_return;
  EndTarget = AllTargetPos[PosListIndex];
  CheckDirection(EndTarget->Position());
  Start(MovementForStraight());
}

void AnimatePlay3dView::SteerToward(Vec3 goal) {
  Rig().collisionDetectionScript->AimProbe(goal);
  float yaw = YawOf(goal - Position());
  if (!IsDeepDefender()) {
    object().SetRotation(RotateTowards(object().Rotation(), FromYaw(yaw), kTurnRate * DeltaTime()));
    return;
  }
  // He faces the offence while he gives ground.
  if (EndTarget->Position().z > Position().z) yaw += 180;
  object().SetRotation(FromYaw(yaw));
}

Routine AnimatePlay3dView::HoldAtEndLine() {
  const float line = Ball::_instance->_Ball->Position().z;
  // A man who drops settles at his landmark, rather than backpedalling on in among the deep men. A linebacker
  // who drops has none, and settles in the deepest underneath zone.
  float landmark = kDeepestSpot - kPullUpDistance;
  if (MyMovementAi->MyRole == LB) {
    landmark = line + DeepestUnderneath(kDeepestSpot - line);
  } else if (IsDeepDefender() && pathType == PathType::STRAIGHT && !AllTargetPos.empty()) {
    landmark = std::min(landmark, AllTargetPos.front()->Position().z);
  }
  const auto out_of_room = [this, landmark] {
    const float deepest = MyMovementAi->IsMovingBack ? landmark : kDeepestSpot - kPullUpDistance;
    return Position().z > deepest && Rig().stride->Velocity().z > 0;
  };
  while (MyAnimator->root_motion && !out_of_room()) co_await NextLiveFrame();
  if (!MyAnimator->root_motion) co_return;
  MyMovementAi->StopBackpedal();
  MyMovementAi->RunAt(0);
}

Routine AnimatePlay3dView::MovementForCurve() {
  if (!Isplayer) {
    co_await GlideAsGuide();
    co_return;
  }
  MyMovementAi->RunAt(kRoutePace);
  // He hears of the snap before his guides do.
  co_await NextLiveFrame();
  std::optional<Vec3> guide_was;
  while (!GameController::HasBallThrown) {
    // He has only arrived once the guide is at rest: it sweeps right past a defender who jams and then turns.
    // Measured over the ground, or he would never arrive, and would spin on the last handle.
    const Vec3 guide = EndTarget->Position();
    if (std::exchange(guide_was, guide) == guide && GroundDistance(Position(), guide) <= kCurveArrival) break;
    if (MyAnimator->root_motion) FaceLevel(object(), guide);
    co_await NextLiveFrame();
  }
}

Routine AnimatePlay3dView::GlideAsGuide() {
  object().SetPosition(WithY(StartPos->Position(), kGuideHeight));
  // Both guides are in place before either moves.
  co_await NextLiveFrame();
  while (DistanceTo(*EndTarget) > kGuideArrival) {
    StepToward(object(), EndTarget->Position(), timeToTravel * DeltaTime());
    co_await NextLiveFrame();
  }
}

}  // namespace tevra
