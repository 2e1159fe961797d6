// A crowd on the GPU: one quad, drawn once for each spectator.
#pragma once

#include "platform/render/mesh_renderer.h"
#include "platform/render/shader_program.h"

namespace tevra::platform {

/// What the crowd's shader reads for one spectator, the same for the four corners of his picture.
struct Spectator {
  /// The bottom of his picture, relative to the crowd's object.
  Vec3 position;
  /// His picture's x axis, reversed when he is mirrored.
  Vec3 across;
  Vec3 tint;
  Vec3 light;
  /// His row of the atlas counted from 0, his speed, and the frame that he starts from.
  Vec3 cheer;
};

/// A crowd's spectators in runs by sector of the stadium, so that those out of sight can be left out.
struct CrowdLayout {
  struct Sector {
    uint32_t first = 0;
    uint32_t count = 0;
    /// A sphere around the sector's pictures.
    Vec3 centre;
    float radius = 0;
  };

  std::vector<Spectator> spectators;
  std::vector<Sector> sectors;
};

/// The same crowd always gets the same layout.
CrowdLayout LayOut(const Crowd& crowd);

/// The spectators' buffer and the quad that they share.
class GpuCrowd {
 public:
  explicit GpuCrowd(const CrowdLayout& layout);
  GpuCrowd(const GpuCrowd&) = delete;
  ~GpuCrowd();

  /// Draws that many spectators from the first, with the crowd's program in use.
  void Draw(uint32_t first, uint32_t count, DrawStats& stats) const;

  const std::vector<CrowdLayout::Sector> sectors;

 private:
  unsigned layout_ = 0;
  unsigned buffers_[2] = {};
};

}  // namespace tevra::platform
