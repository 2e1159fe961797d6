/*
 * Marks the defenders on the turf while the game is paused, with one child object per defender
 * kept for reuse. Each late update moves the shared opacity towards shown or hidden, switches
 * every ring off, then switches on and places those that have a defender. A ring is built the
 * first time its index is asked for, from two flat bands in one mesh whose front is pulled out
 * into a point.
 */
#include "field/cameras/defender_rings.h"

#include "field/field_size.h"
#include "field/layers.h"
#include "platform/render/mesh_renderer.h"

namespace tevra {
namespace {

struct Band {
  float radius;
  float inner_radius;
  float point_reach;
  Vec4 color;
};
/// The dark edge keeps the ring apart from white lettering.
const std::array kBands{Band{0.98f, 0.55f, 2.05f, {0.02f, 0.05f, 0.1f, 0.6f}},
                        Band{0.85f, 0.66f, 1.75f, {0.6f, 0.94f, 1, 1}}};
constexpr float kPointHalfAngle = 34;
constexpr float kFadeSeconds = 0.12f;
/// Over the turf's paint and the two lines of the series.
constexpr int kPaintLayer = 21;

/// The front of the rim is drawn out into a point.
Vec3 Pointed(Vec3 position, const Band& band) {
  const float off_front = std::abs(DeltaAngle(0, YawOf(position)));
  // The middle radius parts the outer vertices from the inner ones. For the bright band it is
  // 0.755, so the rim at 0.85 is moved and the hole at 0.66 stays round.
  const bool on_rim = Length(position) > (band.radius + band.inner_radius) / 2;
  if (!on_rim || off_front > kPointHalfAngle) return position;
  // The height of the round rim at the point's edge, so the two join without a step. For the
  // bright band that is 0.85 * cos 34, about 0.70, rising to 1.75 straight ahead.
  const float base = band.radius * std::cos(glm::radians(kPointHalfAngle));
  return {position.x, position.y, Lerp(band.point_reach, base, off_front / kPointHalfAngle)};
}

MeshPtr PointedRing() {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  for (const Band& band : kBands) {
    const MeshPtr ring = GroundDisc(band.radius, band.inner_radius);
    // Indices go in before this band's vertices, because the offset is the number of vertices that
    // the earlier bands have added.
    for (const uint32_t index : ring->indices)
      indices.push_back(index + static_cast<uint32_t>(vertices.size()));
    for (const Vertex& vertex : ring->vertices) {
      vertices.push_back({.position = Pointed(vertex.position, band), .color = band.color});
    }
  }
  const auto mesh = std::make_shared<Mesh>();
  mesh->Append(0, vertices, indices);
  return mesh;
}

}  // namespace

void DefenderRings::LateUpdate() {
  const float before = opacity_;
  opacity_ = MoveTowards(opacity_, GameController::IsPaused ? 1 : 0, DeltaTime() / kFadeSeconds);
  // The frame in which the opacity reaches 0 still goes on, since it has to switch the rings off.
  // Later frames stop here.
  if (opacity_ == 0 && before == 0) return;

  for (Object* ring : object().Children()) ring->SetActive(false);
  if (opacity_ == 0) return;
  for (Object* defender : Match().DefencePlayerParent->Children()) {
    const Object& model = defender->Child(0);
    Object& ring = Ring(defender->SiblingIndex());
    ring.SetActive(true);
    ring.SetPosition(WithY(model.Position(), kTurfHeight));
    ring.SetRotation(FromYaw(model.Yaw()));
    ring.Get<MeshRenderer>()->materials.front().color.a = opacity_;
  }
}

Object& DefenderRings::Ring(int index) {
  // Fills every gap up to the index, so asking for 3 when there are none makes four, and child and
  // defender indices stay matched.
  while (object().ChildCount() <= index) {
    Object& ring = object().CreateChild("Ring");
    ring.layer = kSeriesLinesLayer;
    ring.Add<MeshRenderer>(
        PointedRing(), Material{.shader = Shader::Unlit, .blend = Blend::Transparent, .layer = kPaintLayer});
  }
  return object().Child(index);
}

}  // namespace tevra
