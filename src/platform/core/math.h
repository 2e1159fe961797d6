// Vectors, rotations and colours. Space is left-handed: x right, y up, z forward, one unit a yard.
// Angles are degrees. Yaw grows clockwise seen from above; Euler angles are applied z, x, y.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>

namespace tevra::platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

/// Red, green, blue and opacity from 0 to 1, as they appear on the screen.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Bytes(int red, int green, int blue, int alpha = 255) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
  }
  /// Reads "#rrggbb" or "#rrggbbaa". Throws on anything else.
  static Color Parse(std::string_view hex);
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  bool operator==(const Color&) const = default;
};

struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};
};

inline float Clamp01(float value) { return glm::clamp(value, 0.0f, 1.0f); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
inline Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline float GroundDistance(Vec3 a, Vec3 b) { return Length(WithY(a - b, 0)); }
/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);

// Every interpolation limits its factor to 0..1.
inline float Lerp(float from, float to, float t) { return glm::mix(from, to, Clamp01(t)); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return glm::mix(from, to, Clamp01(t)); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return glm::mix(from, to, Clamp01(t)); }
Color Lerp(Color from, Color to, float t);
/// Goes the shorter way round the circle.
float LerpAngle(float from, float to, float t);
Quat Slerp(Quat from, Quat to, float t);
/// Turns the direction and blends the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
/// Eases in and out.
inline float SmoothStep(float t) { return glm::smoothstep(0.0f, 1.0f, t); }

float MoveTowards(float from, float to, float max_step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float max_step);
Quat RotateTowards(Quat from, Quat to, float max_degrees);

/// The same angle in [0, 360).
float WrapAngle(float degrees);
/// The shorter turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float AngleBetween(Quat a, Quat b);

Quat FromEuler(Vec3 degrees);
/// Pitch, yaw and roll, each in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat FromYaw(float degrees);
/// The yaw of a direction, in [0, 360).
float YawOf(Vec3 direction);
/// The rotation whose forward axis is the direction; no rotation for a zero direction.
Quat LookRotation(Vec3 direction, Vec3 up = kUp);
/// The shortest rotation that takes one direction to another.
Quat RotationBetween(Vec3 from, Vec3 to);

/// "(1.0, 2.0, 3.0)", for the log.
std::string ToString(Vec3 v);

}  // namespace tevra::platform

namespace tevra {
// The game speaks the platform's vocabulary without a prefix.
using namespace platform;
}  // namespace tevra
