#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/resources.h"

namespace tevra::platform {

/// A glTF model, or a dressed model that recolours one: `RequireResource<Model>("Players/Ball")`.
struct Model {
  struct Node {
    std::string name;
    Pose pose;
    /// An earlier node, or -1.
    int parent = -1;

    MeshPtr mesh;
    MeshPtr far_mesh;
    float far_below = 0;
    std::vector<Material> materials;
    std::vector<int> bones;
    std::shared_ptr<const std::vector<Mat4>> inverse_binds;
    /// Spectators, by the material whose colour they wear.
    std::vector<std::vector<Crowd::Figure>> crowd;
  };

  static std::shared_ptr<Model> Decode(ResourceStore& store, const std::string& name);

  /// Builds the nodes as objects below the parent, with a MeshRenderer or a Crowd on those that have one.
  void AddTo(Object& parent) const;

  std::vector<Node> nodes;
};

/// Every material of that name on the object and below it. The pointers hold for this frame.
std::vector<Material*> MaterialsNamed(Object& root, std::string_view name);

}  // namespace tevra::platform
