#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace tevra::platform {

inline constexpr int kMostJoints = 32;

struct Vertex {
  Vec3 position;
  Vec3 normal{0, 1, 0};
  Vec2 uv;
  Vec4 color{1, 1, 1, 1};
  std::array<uint8_t, 4> joints{};
  Vec4 weights{1, 0, 0, 0};
};

/// Triangles, counter-clockwise as seen from the front, in runs that each use one material slot.
/// Do not change a mesh once it has been drawn.
struct Mesh {
  struct Run {
    int slot = 0;
    uint32_t first = 0;
    uint32_t count = 0;
    /// A sphere around the run.
    Vec3 centre;
    float radius = 0;
  };

  /// Adds a run whose indices count from the first of the given vertices.
  void Append(int slot, const std::vector<Vertex>& run_vertices, const std::vector<uint32_t>& run_indices);

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Run> runs;
  /// The renderer's copy.
  mutable std::shared_ptr<class GpuMesh> gpu;
};

using MeshPtr = std::shared_ptr<const Mesh>;

/// Flat on the ground around the origin, facing up. The top of its picture points to +z.
MeshPtr GroundQuad(Vec2 size);
/// Flat on the ground. With an inner radius it is a ring.
MeshPtr GroundDisc(float radius, float inner_radius = 0);

}  // namespace tevra::platform
