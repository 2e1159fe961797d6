/*
 * Keeps a short queue of the ball's recent places: each frame of flight adds one at the back, and
 * the oldest leave from the front.
 */
#include "field/ball/pass_trail.h"

#include "field/ball/ball.h"

namespace tevra {
namespace {

constexpr float kTrailSeconds = 0.14f;

}  // namespace

void PassTrail::OnCreate() {
  line_ = object().Add<LineRenderer>();
  line_->width = 0.09f;
  line_->color = {1, 1, 1, 0.4f};
}

void PassTrail::LateUpdate() {
  std::vector<Vec3>& points = line_->points;
  // With no time passing, points would pile up that the length check below counts as zero seconds.
  if (DeltaTime() == 0) return;
  const bool flying = Ball::_instance->IsPassInAir();
  if (flying) points.push_back(object().Position());
  // After the catch the tail runs on into the hands.
  const bool too_long = static_cast<float>(points.size()) * DeltaTime() > kTrailSeconds;
  if (!points.empty() && (!flying || too_long)) points.erase(points.begin());
}

}  // namespace tevra
