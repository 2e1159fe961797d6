#pragma once

#include "platform/render/mesh.h"
#include "platform/render/shader_program.h"

namespace tevra::platform {

/// A mesh's buffers on the GPU.
class GpuMesh {
 public:
  explicit GpuMesh(const Mesh& mesh);
  GpuMesh(const GpuMesh&) = delete;
  ~GpuMesh();

  /// The mesh's own copy, made at the first call.
  static const GpuMesh& Of(const Mesh& mesh);
  void Draw(uint32_t first, uint32_t count, DrawStats& stats) const;

  const std::vector<Mesh::Run> runs;

 private:
  unsigned layout_ = 0;
  unsigned buffers_[2] = {};
};

}  // namespace tevra::platform
