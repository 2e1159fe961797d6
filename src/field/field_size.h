// The ground that a play is acted on, in yards from the middle of the field.
#pragma once

#include "platform/core/math.h"

namespace tevra {

inline constexpr float kTurfHeight = 0.17f;
inline constexpr float kSideline = 26.67f;
inline constexpr float kEndLine = 60;
/// Nobody lines up, or is sent, deeper than this.
inline constexpr float kDeepestSpot = 59;
/// Nobody is sent wider than this.
inline constexpr float kWidestSpot = 25;

// Half the width and half the length of the ground that a player keeps to.
/// While he may still make a catch.
inline const Vec2 kInBounds{kSideline - 0.3f, kEndLine - 0.3f};
/// Once he is only running out. It ends well short of the benches.
inline const Vec2 kRunOffArea{kSideline + 3, kEndLine + 3};

/// The nearest point to which a player may be sent.
inline Vec3 InsideField(Vec3 point) {
  return {glm::clamp(point.x, -kWidestSpot, kWidestSpot), point.y,
          glm::clamp(point.z, -kDeepestSpot, kDeepestSpot)};
}

}  // namespace tevra
