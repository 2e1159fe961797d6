#include "field/rig/stride.h"

#include "field/behaviour/player_behaviour.h"

namespace tevra {
namespace {

constexpr char kStrideParameter[] = "Stride";
constexpr float kPaceChangePerSecond = 10;
// A player whom the clips carry pulls up this far from the edge of his ground.
constexpr float kPullUpDistance = 0.9f;
// After he has been stopped, he does not walk into anyone who is this near in front of him.
constexpr float kRoomAhead = 2;
constexpr float kRoomAside = 0.9f;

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

}  // namespace tevra
