// Where a collider's shape lies in the world, and whether two such shapes touch.
#pragma once

#include "platform/physics/collider.h"

namespace tevra::platform {

/// A collider's shape as it stands at this moment.
struct PlacedShape {
  explicit PlacedShape(const Collider& collider);

  Collider::Shape shape;
  Vec3 centre;
  /// The box's own axes, as columns.
  glm::mat3 axes;
  /// Half the box's edges, in its own axes; a sphere's radius is x.
  Vec3 half;
};

/// Half the edges of the collider's box at its object's scale; for a sphere, its radius each way.
Vec3 HalfSize(const Collider& collider);

/// True when the two shapes share a point: touching counts.
bool Touch(const PlacedShape& a, const PlacedShape& b);

}  // namespace tevra::platform
