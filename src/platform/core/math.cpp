/*
 * Works on colours, vectors, rotations and angles in degrees. One small threshold decides when a
 * length or angle is too near zero to divide by or to give a direction. Angles are brought into
 * the range from 0 up to 360, and differences between them take the shorter way round.
 */
#include "platform/core/math.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace tevra::platform {
namespace {
constexpr float kTiny = 1e-6f;
}

// Takes six digits, or eight with alpha. Parsing has to stop exactly at the end, so "#12g456" is
// refused.
Color Color::Parse(std::string_view hex) {
  uint32_t value = 0;
  const char* end = hex.data() + hex.size();
  const bool shaped = (hex.size() == 7 || hex.size() == 9) && hex[0] == '#';
  if (!shaped || std::from_chars(hex.data() + 1, end, value, 16).ptr != end) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a colour", hex));
  }
  // Six digits get full alpha: 336699 becomes 336699ff, and both forms unpack alike.
  if (hex.size() == 7) value = value << 8 | 0xff;
  const auto byte = [value](int shift) { return static_cast<int>(value >> shift & 0xff); };
  return Bytes(byte(24), byte(16), byte(8), byte(0));
}

Vec3 Normalized(Vec3 v) {
  const float length = Length(v);
  return length > kTiny ? v / length : Vec3{};
}

Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  if (Length(from) < kTiny || Length(to) < kTiny) return Lerp(from, to, t);
  // Direction and length are blended apart. Halfway from (2, 0, 0) to (0, 0, 4) the result is 3
  // long and 45 degrees from both. Vectors too short to have a direction were blended in a
  // straight line above.
  return Slerp(Quat{}, RotationBetween(from, to), t) * Normalized(from) * Lerp(Length(from), Length(to), t);
}

float MoveTowards(float from, float to, float max_step) {
  // Landing on `to` within the last step prevents overshoot: from 9 towards 10 by 3 gives 10.
  return std::abs(to - from) <= max_step ? to : from + std::copysign(max_step, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float max_step) {
  const float distance = Distance(from, to);
  return distance <= max_step || distance < kTiny ? to : from + (to - from) * (max_step / distance);
}

Quat RotateTowards(Quat from, Quat to, float max_degrees) {
  const float angle = AngleBetween(from, to);
  // With 120 degrees to go and 30 allowed, it turns a quarter of the way.
  return angle <= max_degrees || angle < kTiny ? to : Slerp(from, to, max_degrees / angle);
}

float WrapAngle(float degrees) {
  // -90 gives -90 + 360 = 270. A tiny negative angle can round to exactly 360, which the next line
  // turns into 0.
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  return wrapped >= 360 || wrapped < 0 ? 0 : wrapped;
}

float DeltaAngle(float from, float to) {
  // From 350 to 10, -340 wraps to 20. From 10 to 350, 340 is over 180 and becomes -20.
  const float delta = WrapAngle(to - from);
  return delta > 180 ? delta - 360 : delta;
}

float AngleBetween(Quat a, Quat b) {
  // A quaternion and its negative are the same rotation, hence the absolute value. Rounding can
  // lift the product above 1, where acos gives NaN.
  return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)));
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  // Read from the right: roll first, then pitch, then yaw. ToEuler takes rotations apart in this
  // same order, so the two have to change together.
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // The horizontal length of the turned z axis. It is never negative, so pitch stays within 90
  // degrees of level before wrapping; -10 comes out as 350.
  const float level = std::hypot(axes[2].x, axes[2].z);
  Vec3 radians{std::atan2(-axes[2].y, level), std::atan2(axes[2].x, axes[2].z),
               std::atan2(axes[0].y, axes[1].y)};
  // Looking straight up or down, yaw and roll are the same turn: call it yaw.
  if (level < 1e-3f) radians = {radians.x, std::atan2(-axes[0].z, axes[0].x), 0};
  const Vec3 degrees = glm::degrees(radians);
  return {WrapAngle(degrees.x), WrapAngle(degrees.y), WrapAngle(degrees.z)};
}

Quat FromYaw(float degrees) { return glm::angleAxis(glm::radians(degrees), kUp); }

// 0 is along +z and 90 along +x.
float YawOf(Vec3 direction) { return WrapAngle(glm::degrees(std::atan2(direction.x, direction.z))); }

Quat LookRotation(Vec3 direction, Vec3 up) {
  const Vec3 forward = Normalized(direction);
  if (forward == Vec3{}) return {};
  Vec3 right = Normalized(glm::cross(up, forward));
  // Along `up` the cross product vanishes and gives no right side, so a fixed axis stands in for
  // it.
  if (right == Vec3{}) right = std::abs(forward.x) < 0.5f ? kRight : kForward;
  return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  // The constructor expects unit vectors, and a vector too short to normalise has become zero by
  // now.
  return from == Vec3{} || to == Vec3{} ? Quat{} : Quat(from, to);
}

std::string ToString(Vec3 v) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z); }

}  // namespace tevra::platform
