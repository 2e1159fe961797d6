/*
 * Draws the line as three bands side by side: a solid core, and on either edge a fringe that fades
 * to nothing and so smooths it. Each band joins two edges built from the same points, and Mitre
 * sets how far a joint steps aside, so that the bands meet without gaps.
 */
#include "platform/ui/polyline.h"

#include <algorithm>

#include "platform/ui/ui_mesh.h"

namespace tevra::platform {
namespace {

constexpr float kLongestMitre = 2;

Vec2 LeftOf(Vec2 from, Vec2 to) {
  const Vec2 along = Normalized(Vec3(to - from, 0));
  return {-along.y, along.x};
}

/// The step from a joint to the left edge of a line that is two units wide.
Vec2 Mitre(Vec2 before, Vec2 joint, Vec2 after) {
  const Vec2 incoming = LeftOf(before, joint);
  const Vec2 outgoing = LeftOf(joint, after);
  const Vec2 middle = Normalized(Vec3(incoming + outgoing, 0));
  // Dividing by the cosine lengthens the step at a bend: at a right angle it is 0.71, which gives
  // 1.41. The floor of 1/2 stops a hairpin from shooting out a long spike.
  return middle / std::max({glm::dot(middle, incoming), glm::dot(middle, outgoing), 1 / kLongestMitre});
}

}  // namespace

void Polyline::Paint(UiMesh& mesh, Vec2 size) {
  if (points.size() < 2) return;
  const auto count = static_cast<int>(points.size());
  const auto at = [&](int i) {
    return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)] * (relative ? size : Vec2(1));
  };
  const auto edge = [&](float distance, float opacity) {
    std::vector<UiPoint> line;
    for (int i = 0; i < count; ++i) {
      line.push_back({at(i) + Mitre(at(i - 1), at(i), at(i + 1)) * distance, Premultiplied(color) * opacity});
    }
    return line;
  };
  // With width 3 and a pixel of 1 unit, solid is 1 and faded is 2, so half opacity falls at 1.5,
  // the nominal edge. A line thinner than a pixel has no core and is all fringe.
  const float solid = std::max(width - mesh.PixelSize(), 0.0f) / 2;
  const float faded = solid + mesh.PixelSize();
  const std::vector<UiPoint> left = edge(solid, 1);
  const std::vector<UiPoint> right = edge(-solid, 1);
  mesh.AddBand(edge(faded, 0), left, closed);
  mesh.AddBand(left, right, closed);
  mesh.AddBand(right, edge(-faded, 0), closed);
}

}  // namespace tevra::platform
