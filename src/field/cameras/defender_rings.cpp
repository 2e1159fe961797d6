#include "field/cameras/defender_rings.h"

#include "field/field_size.h"
#include "field/layers.h"
#include "platform/render/mesh_renderer.h"

namespace tevra {
namespace {

constexpr float kRadius = 0.85f;
constexpr float kInnerRadius = 0.66f;
constexpr float kPointReach = 1.75f;
constexpr Color kColor = Color::Bytes(165, 240, 255);
constexpr float kFadeSeconds = 0.12f;
/// Over the turf's paint and the two lines of the series.
constexpr int kPaintLayer = 21;

/// A ring whose foremost vertex is drawn out into a point.
MeshPtr PointedRing() {
  const MeshPtr ring = GroundDisc(kRadius, kInnerRadius);
  std::vector<Vertex> vertices = ring->vertices;
  constexpr float kPointHalfAngle = 34;
  for (Vertex& vertex : vertices) {
    const float off_front = std::abs(DeltaAngle(0, YawOf(vertex.position)));
    const bool on_rim = Length(vertex.position) > (kRadius + kInnerRadius) / 2;
    if (!on_rim || off_front > kPointHalfAngle) continue;
    const float base = kRadius * std::cos(glm::radians(kPointHalfAngle));
    vertex.position.z = Lerp(kPointReach, base, off_front / kPointHalfAngle);
  }
  const auto mesh = std::make_shared<Mesh>();
  mesh->Append(0, vertices, ring->indices);
  return mesh;
}

}  // namespace

void DefenderRings::LateUpdate() {
  const float before = opacity_;
  opacity_ = MoveTowards(opacity_, GameController::IsPaused ? 1 : 0, DeltaTime() / kFadeSeconds);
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
  while (object().ChildCount() <= index) {
    Object& ring = object().CreateChild("Ring");
    ring.layer = kSeriesLinesLayer;
    ring.Add<MeshRenderer>(
        PointedRing(),
        Material{
            .shader = Shader::Unlit, .color = kColor, .blend = Blend::Transparent, .layer = kPaintLayer});
  }
  return object().Child(index);
}

}  // namespace tevra
