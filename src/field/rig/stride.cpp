#include "field/rig/stride.h"

#include "field/ball/ball.h"
#include "field/behaviour/director.h"
#include "field/rig/player_parts.h"

namespace tevra {
namespace {

constexpr char kStrideParameter[] = "Stride";
constexpr float kPaceChangePerSecond = 10;
// A player whom the clips carry pulls up this far from the edge of his ground.
constexpr float kPullUpDistance = 0.9f;
// After he has been stopped, he does not walk into anyone who is this near in front of him.
constexpr float kRoomAhead = 2;
constexpr float kRoomAside = 0.9f;
/// Two bodies: nearer than this, the players are inside each other.
constexpr float kBodyRoom = 0.6f;
constexpr float kRounding = 0.001f;
/// Two who are pushed apart also step this far round each other, in degrees.
constexpr float kPassingAngle = 30;
/// In degrees a second: a half turn in a fifth of a second.
constexpr float kQuickestTurn = 900;

bool IsLeaving(Vec2 ground, Vec3 position, Vec3 heading) {
  return (std::abs(position.x) > ground.x - kPullUpDistance && position.x * heading.x > 0) ||
         (std::abs(position.z) > ground.y - kPullUpDistance && position.z * heading.z > 0);
}

bool IsAnyoneInFront(const Object& walker) {
  return std::ranges::any_of(Agent::All(), [&walker](const Agent* other) {
    const Vec3 seen = walker.ToLocal(other->object().Position());
    return seen.z > 0 && seen.z < kRoomAhead && std::abs(seen.x) < kRoomAside;
  });
}

/// Whether the play brings the two together: a block, a tackle, a sack, or the scramble for a pass.
bool AreInContact(const AllPlayerScriptRef& one, const AllPlayerScriptRef& other) {
  const CollisionDetectionScript& a = *one.collisionDetectionScript;
  const CollisionDetectionScript& b = *other.collisionDetectionScript;
  if (a.isPlayingBlock && a.MyTarget == other.MyChild) return true;
  if (b.isPlayingBlock && b.MyTarget == one.MyChild) return true;
  if (a.isPlayingTackle && b.isPlayingTackle) return true;
  if ((a.isSackingQB && other.playerMovement_AI->IsQuarterback()) ||
      (b.isSackingQB && one.playerMovement_AI->IsQuarterback())) {
    return true;
  }
  if (!GameController::HasBallThrown) return false;
  const auto has_ball = [](const AllPlayerScriptRef& player) {
    return player.MyChild == &AMovementAI::_instance->ReceiverModel() ||
           Ball::_instance->Carrier.Get() == &player;
  };
  return has_ball(one) || has_ball(other);
}

}  // namespace

float Stride::WantedPace() const {
  const Animator& animator = *Rig().animator;
  if (!animator.root_motion) return Length(velocity_) / (kYardsPerPace * animator.speed);
  if (Rig().agent && IsLeaving(Rig().agent->ground, Position(), object().Forward())) return 0;
  if (!Rig().playerMovement_AI->CanChange && IsAnyoneInFront(object())) return 0;
  return std::max(animator.GetFloat(NewAnimationTrigger::SpeedFloatTrigger), 0.0f);
}

void Stride::AnimationStep() {
  Animator& animator = *Rig().animator;
  if (animator.speed == 0 || DeltaTime() == 0) return;
  if (last_frame_ > 0) velocity_ = WithY(Position() - last_position_, 0) / last_frame_;
  last_position_ = Position();
  last_frame_ = DeltaTime();

  // Outside the run nobody sees the blend, so it can be made ready at once.
  const bool running = animator.StateName() == NewAnimationTrigger::MoveIdelTrigger;
  pace_ = running ? MoveTowards(pace_, WantedPace(), kPaceChangePerSecond * DeltaTime()) : WantedPace();
  animator.SetFloat(kStrideParameter, pace_);
}

void Stride::KeepApart() {
  AllPlayerScriptRef& me = Rig();
  // Each pair once in a frame, by whichever of the two comes first in the teams' order, which is the same in
  // every run of the same match.
  bool after_me = false;
  for (const Ref<Object>& team : {Match().OffencePlayerParent, Match().DefencePlayerParent}) {
    if (!team) continue;
    for (Object* root : team->Children()) {
      AllPlayerScriptRef& other = RigOf(*root);
      if (&other == &me) {
        after_me = true;
        continue;
      }
      if (!after_me || !other.MyChild) continue;
      const Vec3 away = WithY(Position() - other.MyChild->Position(), 0);
      const float apart = Length(away);
      // Short of the rounding of the last step apart, so that a frozen field stays still.
      if (apart >= kBodyRoom - kRounding || AreInContact(me, other)) continue;
      // Each steps aside by his half, and a little round the other, so that two who meet head on pass each
      // other rather than stand chest to chest.
      const Vec3 side = FromYaw(kPassingAngle) * (apart > 0 ? away / apart : kRight);
      const Vec3 step = side * ((kBodyRoom - apart) / 2 / std::cos(glm::radians(kPassingAngle)));
      object().SetPosition(Position() + step);
      other.MyChild->SetPosition(other.MyChild->Position() - step);
    }
  }
}

void Stride::LateUpdate() {
  if (!GameController::Instance || !GameController::IsGamePlaying || !Match().BallSnapped ||
      DeltaTime() == 0) {
    yaw_ = object().Yaw();
    return;
  }
  // Also in the frame that freezes the field, which may have moved him before it stopped him.
  KeepApart();
  const float most = kQuickestTurn * DeltaTime();
  const float turn = yaw_ ? DeltaAngle(*yaw_, object().Yaw()) : 0;
  if (std::abs(turn) > most) object().SetYaw(*yaw_ + std::clamp(turn, -most, most));
  yaw_ = object().Yaw();
}

}  // namespace tevra
