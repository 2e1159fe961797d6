/*
 * Finds the camera view that fits a group of points into part of the picture. The eye backs off
 * from the middle of the group's bounding box, the points are projected onto a pane through that
 * middle, and their spread there gives the picture's size and lens shift. A view keeps its half
 * height rather than an angle, and the angle is derived after blending.
 */
#include "field/cameras/framing.h"

#include <limits>

#include "platform/scene.h"

namespace tevra {
namespace {

template <typename Vector>
struct Extent {
  // Starts inside out, so the first point sets both ends.
  Vector low{std::numeric_limits<float>::max()};
  Vector high{std::numeric_limits<float>::lowest()};

  void Add(Vector point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  Vector Middle() const { return (low + high) / 2.0f; }
};

}  // namespace

// A half height of 10 seen from 10 away gives 2 * 45 = 90 degrees.
float Framing::FieldOfView() const { return glm::degrees(2 * std::atan2(half_height, Distance(eye, aim))); }

Framing FitPoints(std::span<const Vec3> points, Quat direction, float distance, PictureWindow window,
                  float aspect) {
  Extent<Vec3> group;
  for (const Vec3& point : points) group.Add(point);
  Framing framing{.eye = group.Middle() - direction * kForward * distance, .aim = group.Middle()};

  // Where the points fall on a pane that stands at the point aimed at.
  Extent<Vec2> on_pane;
  for (const Vec3& point : points) {
    const Vec3 seen = glm::conjugate(direction) * (point - framing.eye);
    // Perspective: a point 2 to the side at depth 20 lands at 4 on a pane 40 away. The depth must
    // be above zero, hence the limit on how far points may lie from their middle.
    on_pane.Add(Vec2(seen) * distance / seen.z);
  }
  const Vec2 needed = (on_pane.high - on_pane.low) / (window.high - window.low);
  // The tighter direction decides. A need of 32 by 9 at an aspect of 16:9 takes a height of 18,
  // not 9.
  const float height = std::max(needed.y, needed.x / aspect);
  const Vec2 window_off_centre = (window.low + window.high) / 2.0f - 0.5f;
  framing.half_height = height / 2;
  // The shift is in shares of the picture. A window from 0.235 to 0.885 is centred at 0.56, so
  // 0.06 is taken off to raise the group into it.
  framing.lens_shift = on_pane.Middle() / Vec2{height * aspect, height} - window_off_centre;
  return framing;
}

Framing Between(const Framing& from, const Framing& to, float share) {
  return {Lerp(from.eye, to.eye, share), Lerp(from.aim, to.aim, share),
          Lerp(from.half_height, to.half_height, share), Lerp(from.lens_shift, to.lens_shift, share)};
}

}  // namespace tevra
