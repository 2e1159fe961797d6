#pragma once

#include <array>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace tevra::platform {

/// What one camera sees in this frame.
class SceneView {
 public:
  /// A stretch of a mesh that is drawn with one call.
  struct Item {
    const MeshRenderer* renderer;
    const Mesh* mesh;
    const Material* material;
    uint32_t first, count;
    float distance;
    /// Large enough in the picture to be lit pixel by pixel.
    bool close;
  };

  explicit SceneView(const Camera& seeing);

  /// On a layer that the camera sees, and not about to be destroyed.
  bool Shows(const Component& component) const;
  bool Touches(Vec3 centre, float radius) const;
  /// The share of the picture's height that something of that size fills at the point.
  float Share(float size, Vec3 point) const;

  const Camera& camera;
  const Vec3 eye;
  const Mat4 projection;
  const Mat4 to_clip;
  const Light* light;
  Vec3 to_light;

  /// Nearest first.
  std::vector<Item> solid;
  /// Paint on other surfaces, by layer.
  std::vector<Item> decals;
  /// Farthest first.
  std::vector<Item> see_through;

 private:
  /// A figure that fills no more than this share of the picture gets its far mesh, however close it is.
  float CrowdedShare(const std::vector<const MeshRenderer*>& renderers) const;
  float FigureShare(const MeshRenderer& renderer) const;
  void Collect(const MeshRenderer& renderer, float crowded_share);

  /// A figure's level of detail follows his height in pixels: this turns a share of the picture's height into
  /// a share of the screen's.
  float pixel_scale_;
  std::array<Vec4, 6> planes_;
};

}  // namespace tevra::platform
