/*
 * Builds the pictures' flat extras on the CPU: ribbons for lines, dark quads for ground shadows,
 * and the round spot that the shadows are drawn with. Each mesh is made afresh from the components
 * that the view shows. Their quads are gathered in one Quads and appended as a single run in slot
 * 0; with nothing to show, the mesh has no run.
 */
#include "platform/render/generated_meshes.h"

namespace tevra::platform {
namespace {

// A shadow is as good as gone when its object is this high above the ground.
constexpr float kShadowFadeHeight = 14;
// Half a limb shadow's width, as a share of the shadow's radius.
constexpr float kLimbShadowWidth = 0.62f;

struct Quads {
  /// A rectangle that reaches `across` and `along` either way from the model vertex.
  void Add(const Vertex& middle, Vec3 across, Vec3 along) {
    // Taken before the corners are added, as the six indices count from it.
    const auto first = static_cast<uint32_t>(vertices.size());
    for (const Vec2& corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
      Vertex& vertex = vertices.emplace_back(middle);
      vertex.position += across * corner.x + along * corner.y;
      vertex.uv = Vec2(1 + corner.x, 1 - corner.y) / 2.0f;
    }
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
  }
  void AppendTo(Mesh& mesh) const { mesh.Append(0, vertices, indices); }

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
};

Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }

void AddLine(const LineRenderer& line, const SceneView& view, Quads& quads) {
  for (size_t i = 1; i < line.points.size(); ++i) {
    const Vec3 middle = (line.points[i - 1] + line.points[i]) / 2.0f;
    const Vec3 half = line.points[i] - middle;
    // In perspective each segment turns towards the eye by its own line of sight; an orthographic
    // camera has one direction for all.
    const Vec3 sight = view.camera.orthographic ? view.camera.object().Forward() : middle - view.eye;
    // At right angles to both the segment and the sight, so the ribbon shows its full width.
    const Vec3 across = Normalized(glm::cross(half, sight)) * (line.width / 2);
    // An opaque segment overlaps its neighbours a little, which closes the gap at a bend.
    const Vec3 overlap = line.color.a < 1 ? Vec3{} : Normalized(half) * (line.width / 4);
    quads.Add({.position = middle, .color = ToVec4(line.color)}, across, half + overlap);
  }
}

void AddShadow(const GroundShadow& shadow, const SceneView& view, Quads& quads) {
  const float ground = view.light->ground_height;
  const Vec3 body = shadow.object().Position();
  // Fades evenly with height: a darkness of 0.5 is 0.25 when the body is 7 above the ground.
  const float darkness = shadow.darkness * (1 - Clamp01((body.y - ground) / kShadowFadeHeight));
  if (darkness <= 0 || !view.Touches(WithY(body, ground), shadow.radius + 2)) return;
  // The limbs' quads overlap this spot and darken it further, so it starts fainter when there are
  // any.
  const float beneath = shadow.limbs.empty() ? darkness : darkness * 0.6f;
  quads.Add({.position = WithY(body, ground), .color = {0, 0, 0, beneath}}, kRight * shadow.radius,
            kForward * shadow.radius);

  // From a to_light.y of 0.5 up, slant.y is 1 and `cast` puts a point exactly at ground height.
  // The lower bound limits how far a low light stretches the shadow, and rules out a division by
  // zero.
  const Vec3 slant = view.to_light / std::max(view.to_light.y, 0.5f);
  const auto cast = [&](Vec3 point) { return point - slant * (point.y - ground); };
  const float width = shadow.radius * kLimbShadowWidth;
  for (const Ref<Object>& limb : shadow.limbs) {
    if (!limb) continue;
    const Vec3 half = (cast(limb->Position()) - cast(body)) / 2.0f;
    // A limb right above the body's own shadow gives no direction to normalize, so any level one
    // will do.
    const Vec3 along = Length(half) > 0.01f ? Normalized(half) : kForward;
    // The quad reaches one `width` beyond the body's and the limb's shadow points, which leaves
    // room for the spot to fade.
    quads.Add({.position = cast(body) + half, .color = {0, 0, 0, darkness * 0.7f}},
              glm::cross(kUp, along) * width, half + along * width);
  }
}

}  // namespace

Mesh LineMesh(const SceneView& view) {
  Quads quads;
  for (const LineRenderer* line : LineRenderer::All()) {
    if (view.Shows(*line)) AddLine(*line, view, quads);
  }
  Mesh mesh;
  quads.AppendTo(mesh);
  return mesh;
}

Mesh ShadowMesh(const SceneView& view) {
  Quads quads;
  for (const GroundShadow* shadow : GroundShadow::All()) {
    if (view.Shows(*shadow)) AddShadow(*shadow, view, quads);
  }
  Mesh mesh;
  quads.AppendTo(mesh);
  return mesh;
}

Pixels ShadowSpot() {
  constexpr int kSize = 32;
  Pixels spot{{kSize, kSize}, {}};
  for (int i = 0; i < kSize * kSize; ++i) {
    // Maps pixels 0 to 31 onto -1 to 1, so the distance is 1 at the middle of each edge and about
    // 1.41 in the corners.
    const float from_middle = glm::length(Vec2(i % kSize, i / kSize) * (2.0f / (kSize - 1)) - 1.0f);
    // The cast needs SmoothStep to stay within 0 to 1: its argument is about 1.36 next to the
    // middle and negative in the corners.
    const auto opacity = static_cast<uint8_t>(255 * SmoothStep((1 - from_middle) / 0.7f));
    spot.rgba.insert(spot.rgba.end(), {255, 255, 255, opacity});
  }
  return spot;
}

}  // namespace tevra::platform
