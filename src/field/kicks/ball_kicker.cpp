#include "field/kicks/ball_kicker.h"

#include "field/kicks/kick_flight.h"
#include "match/game_controller.h"
#include "platform/physics/collider.h"

namespace tevra {
namespace {

struct Range {
  float low, high;
  float Draw() const { return RandomFloat(low, high); }
};

// The uprights stand 3.08 either side of the middle. A kick that passes within a yard of one reads as
// neither good nor wide from behind the kicker.
constexpr Range kGoodAcross{-2.1f, 2.1f};
constexpr Range kGoodHeight{5, 9.4f};
constexpr Range kWideRight{4.1f, 7};
constexpr Range kWideLeft{-7, -4.1f};
constexpr Range kMissHeight{4, 9.4f};
constexpr int kMissSideDraws = 15;

constexpr float kPuntDrift = 10;
constexpr float kPuntHeight = 10;
constexpr float kShortestPunt = 10;
constexpr float kPuntClimbSeconds = 1.7f;

constexpr float kTumble = -14;  // Radians a second, end over end.
/// The net behind the posts. It is close, so that the ball is not seen to drift across an upright beyond it.
constexpr float kNet = 63;

}  // namespace

Vec3 BallKickControler::GoodPosition() { return {kGoodAcross.Draw(), kGoodHeight.Draw(), kGoalPlane}; }

Vec3 BallKickControler::BadPosition() {
  const Range side = RandomInt(0, kMissSideDraws) % 2 == 1 ? kWideRight : kWideLeft;
  return {side.Draw(), kMissHeight.Draw(), kGoalPlane};
}

Vec3 BallKickControler::PuntKickPosRandom() {
  const Vec3 ball = object().Position();
  object().SetActive(true);
  const auto distance = static_cast<float>(GameController::Instance->RandomPuntYardVal);
  return {RandomFloat(ball.x, ball.x + kPuntDrift), kPuntHeight,
          RandomFloat(ball.z + kShortestPunt, ball.z + distance)};
}

void BallKickControler::KickBall(bool IsSussessfull) {
  Launch(IsSussessfull ? GoodPosition() : BadPosition(), GoalKickSeconds(object().Position()));
  flying_at_goal_ = true;
}

void BallKickControler::KickBallPunt() { Launch(PuntKickPosRandom(), kPuntClimbSeconds); }

void BallKickControler::Launch(Vec3 target, float seconds) {
  RigidBody& body = *object().Get<RigidBody>();
  body.use_gravity = true;
  body.kinematic = false;
  body.velocity = LaunchVelocity(KickImpulse(object().Position(), target), seconds);
  body.angular_velocity = kTumble * kRight;
}

void BallKickControler::PhysicsStep() {
  if (!flying_at_goal_) return;
  RigidBody& body = *object().Get<RigidBody>();
  const bool in_net = object().Position().z >= kNet;
  if (in_net) body.velocity = Vec3(0);
  flying_at_goal_ = !in_net && !body.kinematic;
}

}  // namespace tevra
