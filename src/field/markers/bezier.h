/*
 * Blends four points into a curve from p0 (t = 0) to p3 (t = 1).
 */
#pragma once

#include "platform/core/math.h"

namespace tevra {

inline Vec3 CubicBezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  const float s = 1 - t;
  return s * s * s * p0 + 3 * s * s * t * p1 + 3 * s * t * t * p2 + t * t * t * p3;
}

}  // namespace tevra
