#include "platform/physics/shapes.h"

namespace tevra::platform {
namespace {

/// Makes an axis from two nearly parallel edges, whose cross product is almost nothing, never separate boxes
/// that touch.
constexpr float kParallelSlack = 1e-6f;

bool SphereTouchesSphere(const PlacedShape& a, const PlacedShape& b) {
  const Vec3 between = b.centre - a.centre;
  const float reach = a.half.x + b.half.x;
  return glm::dot(between, between) <= reach * reach;
}

bool SphereTouchesBox(const PlacedShape& sphere, const PlacedShape& box) {
  // In the box's own axes, the nearest point of the box is the sphere's centre held to its faces.
  const Vec3 local = glm::transpose(box.axes) * (sphere.centre - box.centre);
  const Vec3 outside = local - glm::clamp(local, -box.half, box.half);
  return glm::dot(outside, outside) <= sphere.half.x * sphere.half.x;
}

bool Upright(const PlacedShape& box) { return box.axes[1] == Vec3(0, 1, 0); }

// Upright boxes, as players and the marks on the field are, can be parted only by a level plane or by one
// along a side of either footprint.
bool UprightBoxesTouch(const PlacedShape& a, const PlacedShape& b) {
  const Vec3 offset = b.centre - a.centre;
  if (std::abs(offset.y) > a.half.y + b.half.y) return false;
  const auto reach_along = [](const PlacedShape& box, Vec3 side) {
    return std::abs(glm::dot(box.axes[0], side)) * box.half.x +
           std::abs(glm::dot(box.axes[2], side)) * box.half.z;
  };
  for (const PlacedShape* box : {&a, &b}) {
    for (const int side : {0, 2}) {
      const Vec3 along = box->axes[side];
      if (std::abs(glm::dot(offset, along)) > reach_along(a, along) + reach_along(b, along)) return false;
    }
  }
  return true;
}

// Two boxes are apart exactly when some plane separates them, and such a plane is square to one of the boxes'
// axes or to the cross product of an axis of each.
bool BoxTouchesBox(const PlacedShape& a, const PlacedShape& b) {
  // b's axes and centre in a's axes.
  const glm::mat3 turn = glm::transpose(a.axes) * b.axes;
  const Vec3 offset = glm::transpose(a.axes) * (b.centre - a.centre);
  glm::mat3 size;
  for (int i = 0; i < 3; ++i) size[i] = glm::abs(turn[i]) + kParallelSlack;
  // size[j][i] is how far b's axis j reaches along a's axis i.
  for (int i = 0; i < 3; ++i) {
    const float b_reach = size[0][i] * b.half.x + size[1][i] * b.half.y + size[2][i] * b.half.z;
    if (std::abs(offset[i]) > a.half[i] + b_reach) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float a_reach = glm::dot(size[j], a.half);
    if (std::abs(glm::dot(turn[j], offset)) > a_reach + b.half[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      // The axis is a's axis i crossed with b's axis j.
      const float gap = std::abs(offset[i2] * turn[j][i1] - offset[i1] * turn[j][i2]);
      const float a_reach = a.half[i1] * size[j][i2] + a.half[i2] * size[j][i1];
      const float b_reach = b.half[j1] * size[j2][i] + b.half[j2] * size[j1][i];
      if (gap > a_reach + b_reach) return false;
    }
  }
  return true;
}

}  // namespace

Vec3 HalfSize(const Collider& collider) {
  return glm::abs(collider.size * collider.object().WorldPose().scale) / 2.0f;
}

PlacedShape::PlacedShape(const Collider& collider)
    : shape(collider.shape),
      centre(collider.object().ToWorld(collider.centre)),
      axes(glm::mat3_cast(collider.object().Rotation())),
      half(HalfSize(collider)) {}

bool Touch(const PlacedShape& a, const PlacedShape& b) {
  using enum Collider::Shape;
  if (a.shape == Sphere && b.shape == Sphere) return SphereTouchesSphere(a, b);
  if (a.shape == Sphere) return SphereTouchesBox(a, b);
  if (b.shape == Sphere) return SphereTouchesBox(b, a);
  return Upright(a) && Upright(b) ? UprightBoxesTouch(a, b) : BoxTouchesBox(a, b);
}

}  // namespace tevra::platform
