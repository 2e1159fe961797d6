/*
 * Assembles meshes from runs and makes two flat shapes for the ground. Append is the one place
 * here that joins vertices and indices, and it gives each run its bounding sphere; both shapes are
 * built as lists and passed through it as a single run in slot 0.
 */
#include "platform/render/mesh.h"

#include <numbers>

namespace tevra::platform {

void Mesh::Append(int slot, const std::vector<Vertex>& run_vertices,
                  const std::vector<uint32_t>& run_indices) {
  // Without a vertex there is nothing to bound, so no run is added at all.
  if (run_vertices.empty()) return;
  Vec3 low = run_vertices[0].position, high = low;
  for (const Vertex& vertex : run_vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  // The run is recorded before the indices grow, and the indices are moved before the vertices
  // grow. A second quad thus starts at index 6, and its indices 0, 1, 2 become 4, 5, 6.
  runs.push_back({slot, static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(run_indices.size()),
                  (low + high) / 2.0f, Distance(low, high) / 2});
  for (const uint32_t index : run_indices) indices.push_back(index + vertices.size());
  vertices.insert(vertices.end(), run_vertices.begin(), run_vertices.end());
}

MeshPtr GroundQuad(Vec2 size) {
  std::vector<Vertex> corners;
  for (const Vec2& uv : {Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}}) {
    // v runs down the picture, so v = 0 lies at +z.
    corners.push_back({.position = {(uv.x - 0.5f) * size.x, 0, (0.5f - uv.y) * size.y}, .uv = uv});
  }
  const auto mesh = std::make_shared<Mesh>();
  mesh->Append(0, corners, {0, 1, 2, 0, 2, 3});
  return mesh;
}

MeshPtr GroundDisc(float radius, float inner_radius) {
  constexpr uint32_t kSides = 32;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  for (uint32_t side = 0; side < kSides; ++side) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(side) / kSides;
    // Each side adds its inner point and then its outer one, so inner points have even indices and
    // outer points odd ones.
    for (const float reach : {inner_radius, radius}) {
      const Vec3 point{reach * std::cos(angle), 0, reach * std::sin(angle)};
      vertices.push_back({.position = point, .uv = Vec2(point.x, -point.z) / (2 * radius) + 0.5f});
    }
    // The remainder closes the circle: after side 31, with `here` at 62, `next` is 0.
    const uint32_t here = 2 * side, next = 2 * ((side + 1) % kSides);
    indices.insert(indices.end(), {here, here + 1, next + 1});
    // Without an inner radius the inner points all lie at the centre, and this second triangle
    // would have no area.
    if (inner_radius > 0) indices.insert(indices.end(), {here, next + 1, next});
  }
  const auto mesh = std::make_shared<Mesh>();
  mesh->Append(0, vertices, indices);
  return mesh;
}

}  // namespace tevra::platform
