// Dresses two groups of figures from lists of ready-made materials.
#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/scene/object.h"

namespace tevra {

class MainMaterialScript : public Component {
 public:
  /// Both throw when their list is empty.
  const Material& RandomOffensiveMat() const;
  const Material& RandomDefensiveMat() const;

  std::vector<Material> OffensiveTeamTexture;
  std::vector<Material> DeffensiveTeamTexture;
};

/// Takes its materials from the MainMaterialScript on its parent.
class TextureChangeScript : public Component {
 public:
  void SetTextures();

  /// Each child is a figure, whose renderer lies at its children 0, 1, 1, 1.
  Ref<Object> OffensiveTeam;
  Ref<Object> DefensiveTeam;
};

}  // namespace tevra
