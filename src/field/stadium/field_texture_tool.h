#pragma once

#include <vector>

#include "platform/render/mesh_renderer.h"
#include "platform/scene.h"

namespace tevra {

/// A developer's tool: the O key lays the next of a list of textures on a field, and starts again after the
/// last.
class FieldTextureScript : public Component {
 public:
  /// Resource names.
  std::vector<std::string> AllFieldTexture;
  /// The renderer whose first material is changed.
  Ref<MeshRenderer> FieldMaterial;
  int CurrentTexCount = 0;
  bool EnableDebug = false;

 private:
  void Update() override {
    if (!EnableDebug || !DeveloperKeyPressed("O") || AllFieldTexture.empty()) return;
    if (CurrentTexCount >= std::ssize(AllFieldTexture)) CurrentTexCount = 0;
    LogInfo("Current Count {}", CurrentTexCount);
    FieldMaterial->materials.at(0).texture = FindTexture(AllFieldTexture[CurrentTexCount++]);
  }
};

}  // namespace tevra
