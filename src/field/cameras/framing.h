// The geometry of fitting a group of points into a part of the picture.
#pragma once

#include <span>

#include "platform/core/math.h"

namespace tevra {

/// A camera's view, in terms that keep the subject in the picture when two of them are blended.
struct Framing {
  platform::Vec3 eye{};
  platform::Vec3 aim{};
  /// Half the height of the picture, in yards at the point aimed at.
  float half_height = 1;
  platform::Vec2 lens_shift{};

  float FieldOfView() const;
};

/// A part of the picture, in shares of its width and height from the bottom left.
struct PictureWindow {
  platform::Vec2 low;
  platform::Vec2 high;
};

/// The tightest view that shows all the points inside the window, looking along `direction` from `distance`
/// before their middle. There must be a point, and all must be nearer to their middle than the eye is.
Framing FitPoints(std::span<const platform::Vec3> points, platform::Quat direction, float distance,
                  PictureWindow window, float aspect);

Framing Between(const Framing& from, const Framing& to, float share);

}  // namespace tevra
