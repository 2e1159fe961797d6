// Flat geometry for the widgets. x grows to the right and y upward.
#pragma once

#include "platform/core/math.h"

namespace tevra::platform {

// Places in a rectangle, as shares of its size: for anchors, pivots and alignment.
inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kMiddleLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kMiddleRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

struct Area {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.0f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  Area Within(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Area&) const = default;
};

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 Low() const { return {left, bottom}; }
  Vec2 Total() const { return {left + right, top + bottom}; }
};

/// Takes a widget's own units, counted from its bottom left corner, to pixels of the screen.
struct Transform2D {
  glm::mat2 axes{1};
  Vec2 origin;

  Vec2 ToScreen(Vec2 local) const { return origin + axes * local; }
  Vec2 ToLocal(Vec2 pixel) const { return glm::inverse(axes) * (pixel - origin); }
  /// The upright box around an area.
  Area Bounds(const Area& local) const {
    const Vec2 centre = ToScreen(local.Centre());
    const Vec2 half = (glm::abs(axes[0]) * local.Size().x + glm::abs(axes[1]) * local.Size().y) / 2.0f;
    return {centre - half, centre + half};
  }
};

}  // namespace tevra::platform
