// The components that make an object visible.
#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/object.h"
#include "platform/scene/roster.h"

namespace tevra::platform {

class MeshRenderer : public Rostered<MeshRenderer> {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshPtr shown, Material material) : mesh(std::move(shown)), materials{std::move(material)} {}

  MeshPtr mesh;
  /// By slot.
  std::vector<Material> materials;

  /// Drawn instead of `mesh`, or nothing if it is null, while two yards at this distance fill less than
  /// `far_below` of the picture's height. A picture with fewer rows than the screen, such as the big
  /// screen's, counts that height in the screen's rows, so that it spends fine meshes only on what it shows
  /// large.
  MeshPtr far_mesh;
  float far_below = 0;

  /// A skinned mesh follows these objects, and not its own.
  std::vector<Ref<Object>> bones;
  std::shared_ptr<const std::vector<Mat4>> inverse_binds;
};

/// A flat, unlit ribbon through points of the world, turned to face the camera.
class LineRenderer : public Rostered<LineRenderer> {
 public:
  std::vector<Vec3> points;
  float width = 0.2f;
  Color color;
};

/// A soft shadow on the ground beneath the object. Put it on a figure's hips, so that it follows a fall.
class GroundShadow : public Rostered<GroundShadow> {
 public:
  float radius = 0.6f;
  float darkness = 0.5f;
  /// The shadow also reaches the ground beneath these (head and feet), so it has the figure's shape.
  std::vector<Ref<Object>> limbs;
};

/// Spectators: small cheering pictures that are all drawn at once.
class Crowd : public Rostered<Crowd> {
 public:
  static constexpr int kFrames = 8;
  static constexpr int kKinds = 7;

  struct Figure {
    /// The bottom of his picture, relative to the object.
    Vec3 position;
    Vec3 facing{0, 0, 1};
    Color light;
    /// What his clothing is dyed with.
    Color tint;
    /// His way of cheering, 1 to kKinds.
    int which = 1;
    bool mirrored = false;
    /// 0 stands still.
    float speed = 0;
  };

  TexturePtr atlas;
  Vec2 figure_size{1.2f, 1.65f};
  float frames_per_second = 8;
  /// Call Changed after editing these.
  std::vector<Figure> figures;
  void Changed() { gpu.reset(); }

  /// The renderer's copy.
  std::shared_ptr<class GpuCrowd> gpu;
};

/// The light of the scene, shining along the object's forward axis. A camera uses the first whose object is
/// on a layer that it sees, and these defaults from above when there is none.
class Light : public Rostered<Light> {
 public:
  Color color{0.72f, 0.70f, 0.64f};
  /// Ambient light from above and from below.
  Color sky{0.58f, 0.61f, 0.68f};
  Color ground{0.32f, 0.37f, 0.32f};
  /// Picks out the edges of lit surfaces.
  Color rim{0.22f, 0.25f, 0.32f};
  /// Where ground shadows lie.
  float ground_height = 0;
};

}  // namespace tevra::platform
