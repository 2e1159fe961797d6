/*
 * Logs the ball's contacts with the turf and with a sphere, and ends a loose ball's spin once it
 * is slow. Both components know the ball by its tag and ignore other colliders, apart from the
 * turf's first log line.
 */
#include "field/ball/ball_triggers.h"

#include "field/layers.h"

namespace tevra {
namespace {

constexpr float kStopsSpinningAt = 1;

}  // namespace

void Ground::OnTriggerEnter(Collider& other) {
  LogInfo("Came in contact : {}", other.object().name);
  if (other.object().tag != kBallTag) return;
  LogInfo("<color=red>The position of the ball after touching the ground is : </color>{}",
          ToString(other.object().Position()));
}

void Ground::OnTriggerStay(Collider& other) {
  if (other.object().tag != kBallTag) return;
  RigidBody& body = *other.object().Get<RigidBody>();
  // A spotted ball lies here for minutes, and would fill the log.
  if (body.kinematic) return;
  LogInfo("Velocity is : {}", Length(body.velocity));
  // Clears the spin alone; the speed that is left is not touched.
  if (Length(body.velocity) <= kStopsSpinningAt) body.angular_velocity = {};
}

void CatchScript::OnTriggerEnter(Collider& other) {
  if (other.object().tag == kBallTag) LogInfo("<color=blue> Ball Entered!!! </color>");
}

}  // namespace tevra
