// From a chaser reaching the ball carrier to the carrier lying on the ground.
#include "field/cameras/play_camera.h"
#include "field/rig/player_parts.h"

namespace tevra {
namespace {

using AnimationEnums::TackleIntEnum;

constexpr float kContactDistance = 0.6f;
/// Gained on the carrier, however fast he runs.
constexpr float kApproachSpeed = 3.5f;
constexpr float kFastestApproach = 9;
constexpr float kFollowSlack = 0.8f;
constexpr float kFollowSpeed = 6;
constexpr float kHeldTurnRate = 10;

bool IsBeingTackled(const AllPlayerScriptRef& carrier) {
  return carrier.collisionDetectionScript->isPlayingTackle;
}

void HoldAgent(AllPlayerScriptRef& player) {
  if (!player.agent) return;
  player.agent->speed = 0;
  player.agent->angular_speed = kHeldTurnRate;
}

}  // namespace

TackleChoice TackleFrom(float bearing) {
  using namespace AnimatorTriggers;
  // Each side throws him away from the man who hit him, so a side keeps both of its borders: on the wrong
  // side a man would fall into his tackler. The two sides mirror each other, and whatever is neither side nor
  // behind him is met head on.
  if (bearing >= 70 && bearing <= 90) return {"Right", TackleSideRight, TackleIntEnum::TackleRight, 2, 2};
  if (bearing >= 270 && bearing <= 290) return {"Left", TackleSideLeft, TackleIntEnum::TackleLeft, 3, 3};
  if (bearing > 90 && bearing < 270)
    return {"Back", TackleFromBehindHigh, TackleIntEnum::TackleBehindHigh, 1, 1};
  return {"Front", TackleStraightOn, TackleIntEnum::TackleStraightOn, 0, 3};
}

bool CollisionDetectionScript::MayTackle(const Object& carrier) const {
  const AllPlayerScriptRef& theirs = RigOf(carrier);
  if (isPlayingBlock || isPlayingTackle || IsBeingTackled(theirs) || !theirs.player->AmIBallCarrier)
    return false;
  const bool defending = playerMovement_->IsDefender();
  if (defending == theirs.playerMovement_AI->IsDefender()) return false;
  if (IsInterception(Outcome())) {
    return !defending && !playerMovement_->IsQuarterback() && playerMovement_->MyRole != TeamPlayers::C;
  }
  using enum EventState;
  return defending && (Outcome() == Complete || Outcome() == Incomplete || Outcome() == Fumble);
}

void CollisionDetectionScript::ForTackle(Object& Which) {
  if (!MayTackle(Which)) return;
  if (Outcome() == EventState::Fumble) LogInfo("Tackel Here {}", NameOf(playerMovement_->MyRole));
  if (IsInterception(Outcome())) LogInfo("Tackel {}", NameOf(playerMovement_->MyRole));
  Start(SelectTackle(Which));
}

Routine CollisionDetectionScript::SelectTackle(Ref<Object> Target) {
  playerMovement_->RunAt(kRoutePace);
  while (DistanceTo(*Target) > TempDistance) co_await NextFrame();
  Start(IsInterception(Outcome()) ? TackleForInterCept(Target) : TackleForPositive(Target));
}

Routine CollisionDetectionScript::Tackle(Ref<AllPlayerScriptRef> carrier, bool by_defence) {
  Rig().object().name += " Tackeler";
  if (playerMovement_->IsDefender() != by_defence || isPlayingBlock || IsBeingTackled(*carrier)) {
    Rig().navMeshMovement->StopAgent();
    co_return;
  }
  co_await Approach(carrier);
  if (IsBeingTackled(*carrier) || !IsBallLive()) co_return;

  ChooseTackle(*carrier->MyChild);
  const Ref<Object> tackle_point = carrier->collisionDetectionScript->BlockPos;
  tackle_point->SetLocalPosition(ClipRow(PlayerTrigger).tackleData.TargetPos);
  isPlayingTackle = true;
  if (Outcome() == EventState::TouchdownIntercept ||
      (by_defence && std::exchange(Match().FailTackle, false))) {
    Miss(*carrier);
    co_return;
  }

  BringDown(*carrier);
  for (StartFollow = true; StartFollow; co_await NextFrame()) {
    const Vec3 point = WithY(tackle_point->Position(), Position().y);
    if (Distance(Position(), point) > kFollowSlack) StepToward(object(), point, kFollowSpeed * DeltaTime());
    FaceLevel(object(), carrier->MyChild->Position());
  }
  CameraClass::_Inst->SetCameraAfterPlayerTacked();
}

Routine CollisionDetectionScript::Approach(Ref<AllPlayerScriptRef> carrier) {
  // From here this routine moves him, and no older run may send his agent again.
  playerMovement_->StopRoutines();
  HoldAgent(Rig());
  const auto is_short = [&] { return DistanceTo(*carrier->MyChild) > kContactDistance; };
  for (bool short_of_him = is_short(); short_of_him; co_await NextFrame()) {
    if (IsBeingTackled(*carrier) || !IsBallLive()) co_return;
    const Vec3 target = carrier->MyChild->Position();
    const float getting_away = glm::dot(carrier->stride->Velocity(), Normalized(target - Position()));
    const float speed = std::clamp(kApproachSpeed + getting_away, kApproachSpeed, kFastestApproach);
    StepToward(object(), target, speed * DeltaTime());
    FaceLevel(object(), target);
    short_of_him = is_short();
  }
}

void CollisionDetectionScript::ChooseTackle(Object& Target) {
  AllPlayerScriptRef& carrier = RigOf(Target);
  const TackleChoice choice = TackleFrom(carrier.collisionDetectionScript->AimProbe(Position()));
  LogInfo("{}", choice.side);
  PlayerTrigger = choice.trigger;
  _State_Machine_AI->SelecteTackleFloat = static_cast<float>(choice.tackle);
  carrier.state_Machine_AI->SelecteTackleFloat = static_cast<float>(choice.tackle);
  MyAnimator().SetFloat(NewAnimationTrigger::GetUpFloatTriger, choice.tackler_get_up);
  carrier.animator->SetFloat(NewAnimationTrigger::GetUpFloatTriger, choice.carrier_get_up);
}

// The tackler dives at his heels; he stumbles and runs on.
void CollisionDetectionScript::Miss(AllPlayerScriptRef& carrier) {
  _State_Machine_AI->SelecteTackleFloat = static_cast<float>(TackleIntEnum::DiveLow);
  _State_Machine_AI->PlayTackleAnimations(true);
  playerMovement_->RunAt(0);
  playerMovement_->OnRootmotion();
  // A stumble in the middle of the catch would end it before it has sent him on his run.
  if (Outcome() != EventState::TouchdownIntercept || !carrier.playerMovement_AI->HasFinalDestination) return;
  carrier.state_Machine_AI->SelecteTackleFloat = _State_Machine_AI->SelecteTackleFloat;
  carrier.state_Machine_AI->PlayTackleAnimations(false);
}

void CollisionDetectionScript::BringDown(AllPlayerScriptRef& carrier) {
  carrier.collisionDetectionScript->isPlayingTackle = true;
  _State_Machine_AI->PlayTackleAnimations(true);
  Match().PlayerBeingTackled();
  HoldAgent(carrier);
  carrier.state_Machine_AI->PlayTackleAnimations(false);
  carrier.animator->SetTrigger(NewAnimationTrigger::NoBallTrigger);
  SetMotion(*carrier.MyChild);
  TempAnimator = carrier.animator;
}

void CollisionDetectionScript::SetMotion(Object& Target) {
  for (AllPlayerScriptRef* player : {&Rig(), &RigOf(Target)}) {
    player->playerMovement_AI->OnRootmotion();
    player->navMeshMovement->StopAgent();
    if (player->agent) player->agent->pushable = false;
  }
}

void CollisionDetectionScript::AnimationEnd() {
  // Only the tackle that brought the carrier down ends the play, and only once.
  if (std::exchange(StartFollow, false)) BallCarrierTackled.Raise();
  Rig().navMeshMovement->ForceSpeed(0);
  MyAnimator().SetFloat(NewAnimationTrigger::SpeedFloatTrigger, 0);
  if (TempAnimator) TempAnimator->SetFloat(NewAnimationTrigger::SpeedFloatTrigger, 0);
}

}  // namespace tevra
