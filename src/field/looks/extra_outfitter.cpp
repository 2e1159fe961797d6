/*
 * Dresses extras in the match's textures and builds them from a role and a build. Enabling an
 * outfitter starts a routine that waits for the match's uniforms, then draws a skin and a number
 * and puts the outfit on the meshes that AddExtra handed over.
 */
#include "field/looks/extra_outfitter.h"

#include "match/game_controller.h"
#include "platform/animation/animator.h"

namespace tevra {
namespace {

using PlayEditorEnums::BodyType;

constexpr int kFirstQuarterbackSkin = 2;
constexpr char kSidelineShader[] = "Mobile/Unlit (Supports Lightmap)";

}  // namespace

// SetMaterials reads the match without checking it, so this checks again at the end of each frame
// until the uniform texture is there.
Routine PlayerMaterialScript::DressWhenTeamsAreKnown() {
  while (!GameController::Instance || !GameController::Instance->PlayerTeamTexture) co_await EndOfFrame();
  SetMaterials();
}

void PlayerMaterialScript::SetMaterials() {
  const GameController& match = *GameController::Instance;
  // With the six stock skins a quarterback draws 2 to 5, the others 0 to 5.
  const int skin = RandomInt(isQB ? kFirstQuarterbackSkin : 0, static_cast<int>(match.SkinTextures.size()));
  const Outfit outfit = ChooseOutfit(match, {IsOpponent, isQB}, skin, DrawJerseyNumber(RoleRow(PlayerIndex)));
  DressBody(outfit, match.SkinBumpMap);
  // Whoever supplies a number mesh must supply a name plate too, because only the number is
  // tested.
  if (MyMeshes[kNumberMesh]) {
    PutOnWithShader(MyMeshes[kNumberMesh]->materials.at(0), outfit.number);
    PutOnWithShader(MyMeshes[kNamePlateMesh]->materials.at(0), outfit.name);
  }
}

void PlayerMaterialScript::DressBody(const Outfit& outfit, const TexturePtr& bump_map) {
  std::vector<Material>& body = MyMeshes[kBodyMesh]->materials;
  const bool medium = WhichType == static_cast<int>(BodyType::MediumBodyType);
  PutOnWithShader(body.at(0), outfit.uniform);
  if (medium && IsDefault) {
    PutOnWithShader(body.at(1), outfit.uniform);
    PutOnWithShader(body.at(3), outfit.uniform);
  } else if (medium) {
    PutOnWithShader(body.at(2), outfit.uniform);
  }
  // Skin lies in slot 2 on a medium body with the default layout, otherwise in slot 1.
  Material& skin = body.at(medium && IsDefault ? 2 : 1);
  PutOnWithShader(skin, outfit.skin);
  skin.bump_map = bump_map;
  // Has to come last, since PutOnWithShader sets the shader of these slots too.
  if (isSideLine) body[0].shader = body[1].shader = FindShader(kSidelineShader);
}

PlayerMaterialScript& AddExtra(Object& object, PlayEditorEnums::TeamPlayers role, BodyType build,
                               bool opponent) {
  const FigureMeshes meshes = AddFigure(object, build);
  object.Add<Animator>().SetController(RequireResource<AnimatorController>(kExtraController));
  auto& outfitter = object.Add<PlayerMaterialScript>(meshes);
  outfitter.IsOpponent = opponent;
  outfitter.WhichType = static_cast<int>(build);
  outfitter.PlayerIndex = static_cast<int>(role);
  outfitter.isQB = role == PlayEditorEnums::TeamPlayers::QB;
  return outfitter;
}

}  // namespace tevra
