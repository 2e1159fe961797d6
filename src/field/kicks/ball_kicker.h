#pragma once

#include "platform/scene/object.h"

namespace tevra {

/// Launches the ball for a kick at goal or a punt, from where it lies. It sits on the ball.
class BallKickControler : public Component {
 public:
  void KickBall(bool IsSussessfull);
  void KickBallPunt();

  /// Each call draws a new target: between the posts, or wide of them.
  static Vec3 GoodPosition();
  static Vec3 BadPosition();
  /// Also shows the ball, which the match hides when a punt is chosen.
  Vec3 PuntKickPosRandom();

 private:
  void Launch(Vec3 target, float seconds);
  void PhysicsStep() override;

  bool flying_at_goal_ = false;
};

}  // namespace tevra
