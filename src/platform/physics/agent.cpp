/*
 * Steers agents over the ground one step at a time. Each step works out the velocity that leads to
 * the destination, moves the current velocity towards it within the acceleration, adds a shove
 * away from overlapping agents, and keeps the result on the ground. The position is read afresh
 * from the object; only velocity and destination carry over.
 */
#include "platform/physics/agent.h"

#include <algorithm>

#include "platform/scene/engine.h"

namespace tevra::platform {
namespace {

// The share of an overlap that is undone in a second.
constexpr float kSeparationRate = 8;
// How far ahead, in seconds, an agent looks for someone in his way.
constexpr float kLookAheadSeconds = 0.5f;
constexpr float kSlowestToTurn = 0.05f;

}  // namespace

void Agent::SetDestination(Vec3 point) { destination_ = Inside(point); }

float Agent::RemainingDistance() const {
  return destination_ ? GroundDistance(*destination_, object().Position()) : 0;
}

Vec3 Agent::Inside(Vec3 point) const {
  return {std::clamp(point.x, -ground.x, ground.x), point.y, std::clamp(point.z, -ground.y, ground.y)};
}

Vec3 Agent::WantedVelocity(Vec3 position) const {
  if (stopped || !destination_) return {};
  const float remaining = GroundDistance(*destination_, position) - stopping_distance;
  if (remaining <= 0) return {};
  // The lowest of three limits: full speed, the speed from which it can still brake in the
  // distance left, and the speed that just arrives in this step. With acceleration 14 and 0.1
  // left, braking allows about 1.67.
  const float pace = std::min({speed, std::sqrt(2 * acceleration * remaining), remaining / DeltaTime()});
  const Vec3 heading = Normalized(WithY(*destination_ - position, 0));
  if (radius <= 0) return heading * pace;

  const Vec3 right = glm::cross(kUp, heading);
  // Whoever stands at the destination is what the agent has come for, and not in the way.
  const float horizon = std::min(pace * kLookAheadSeconds, remaining - 4 * radius);
  float swerve = 0;
  for (const Agent* other : All()) {
    if (other == this || other->radius <= 0) continue;
    const Vec3 offset = other->object().Position() - position;
    const float ahead = glm::dot(offset, heading), aside = glm::dot(offset, right),
                clearance = radius + other->radius;
    if (ahead <= 0 || ahead >= horizon || std::abs(aside) >= clearance) continue;
    // Steers away from the other's side, harder the nearer and the more central he is: one dead
    // ahead at half the horizon changes it by 0.5.
    swerve -= std::copysign(1 - ahead / horizon, aside) * (1 - std::abs(aside) / clearance);
  }
  return Normalized(heading + right * std::clamp(swerve, -1.0f, 1.0f)) * pace;
}

void Agent::SteeringStep() {
  const float seconds = DeltaTime();
  // Also keeps WantedVelocity from dividing by a DeltaTime of zero.
  if (frozen || seconds <= 0) return;
  const Vec3 position = object().Position();
  velocity = speed <= 0 ? Vec3{} : MoveTowards(velocity, WantedVelocity(position), acceleration * seconds);

  Vec3 step = velocity * seconds;
  for (const Agent* other : All()) {
    if (radius <= 0 || !pushable) break;
    if (other == this || other->frozen || other->radius <= 0) continue;
    const Vec3 away = WithY(position - other->object().Position(), 0);
    const float clearance = radius + other->radius;
    if (glm::dot(away, away) >= clearance * clearance) continue;
    const Vec3 direction = away == Vec3{} ? kRight : Normalized(away);
    // Only this agent's half of the overlap: 0.1 in a step of 0.02 seconds moves it 0.05 * 0.16 =
    // 0.008.
    step += direction * ((clearance - Length(away)) / 2 * Clamp01(kSeparationRate * seconds));
  }
  if (const Vec3 next = Inside(position + step); next != position) object().SetPosition(next);
  if (update_rotation && Length(velocity) > kSlowestToTurn) {
    object().SetRotation(RotateTowards(object().Rotation(), LookRotation(velocity), angular_speed * seconds));
  }
}

}  // namespace tevra::platform
