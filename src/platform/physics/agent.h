#pragma once

#include <optional>

#include "platform/scene/object.h"
#include "platform/scene/roster.h"

namespace tevra::platform {

/// Walks its object over open ground to a destination, stepping round other agents. It never changes the
/// height. Other code may move the object too: the agent goes on from wherever it stands.
class Agent : public Rostered<Agent> {
 public:
  float speed = 3.5f;
  /// Yards a second, each second.
  float acceleration = 14;
  /// Degrees a second.
  float angular_speed = 360;
  /// Turns the object to face the way that it moves.
  bool update_rotation = true;
  /// Brakes and keeps the destination. A speed of 0 halts at once.
  bool stopped = false;
  float stopping_distance = 0;
  /// Agents whose circles overlap ease apart, unless one of the two is frozen. 0 turns avoidance off.
  float radius = 0.35f;
  /// False makes the others go round it while it stays where it is put.
  bool pushable = true;
  /// Neither moves nor is pushed, and goes on with the same velocity afterwards.
  bool frozen = false;
  /// Half the width and half the length of the ground, around the origin, that it keeps to.
  Vec2 ground{1000, 1000};
  Vec3 velocity;

  void SetDestination(Vec3 point);
  void ClearDestination() { destination_.reset(); }
  const std::optional<Vec3>& Destination() const { return destination_; }
  /// 0 with no destination.
  float RemainingDistance() const;

 private:
  void SteeringStep() override;
  Vec3 WantedVelocity(Vec3 position) const;
  Vec3 Inside(Vec3 point) const;

  std::optional<Vec3> destination_;
};

}  // namespace tevra::platform
