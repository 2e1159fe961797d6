/*
 * Turns a ball's spot and its target into an impulse, a flight time and a launch velocity.
 */
#include "field/kicks/kick_flight.h"

#include "platform/physics/collider.h"

namespace tevra {
namespace {

constexpr float kImpulsePerYard = 1.3f;
constexpr float kUpwardImpulse = 1.5f;
constexpr float kShortestGoalKickSeconds = 0.9f;
constexpr float kGoalKickSecondsPerYard = 0.03f;

}  // namespace

Vec3 KickImpulse(Vec3 ball, Vec3 target) { return kImpulsePerYard * (target - ball) + kUpwardImpulse * kUp; }

float GoalKickSeconds(Vec3 ball) {
  return kShortestGoalKickSeconds + kGoalKickSecondsPerYard * std::abs(kGoalPlane - ball.z);
}

// The 1.3 cancels out, so the ball arrives 1.5 / 1.3, about 1.15 yards, above the target.
Vec3 LaunchVelocity(Vec3 impulse, float seconds) {
  return impulse / (kImpulsePerYard * seconds) + kGravity * seconds / 2 * kUp;
}

}  // namespace tevra
