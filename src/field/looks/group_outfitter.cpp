/*
 * Gives each figure of two groups a material drawn at random from its side's list. The lists sit
 * on the parent object, so several groups below it can share them.
 */
#include "field/looks/group_outfitter.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene.h"

namespace tevra {
namespace {

const Material& AnyOf(const std::vector<Material>& materials) {
  return materials.at(RandomInt(0, static_cast<int>(materials.size())));
}

// The fixed path ties this to the figure's hierarchy; a child inserted along it would lead
// elsewhere.
Material& MaterialOf(const Object& figure) {
  return figure.Child(0).Child(1).Child(1).Child(1).Get<MeshRenderer>()->materials.at(0);
}

}  // namespace

const Material& MainMaterialScript::RandomOffensiveMat() const { return AnyOf(OffensiveTeamTexture); }

const Material& MainMaterialScript::RandomDefensiveMat() const { return AnyOf(DeffensiveTeamTexture); }

void TextureChangeScript::SetTextures() {
  const MainMaterialScript& wardrobe = *object().Parent()->Get<MainMaterialScript>();
  // Each figure draws separately, so two may get the same material.
  for (const Object* figure : OffensiveTeam->Children()) MaterialOf(*figure) = wardrobe.RandomOffensiveMat();
  for (const Object* figure : DefensiveTeam->Children()) MaterialOf(*figure) = wardrobe.RandomDefensiveMat();
}

}  // namespace tevra
