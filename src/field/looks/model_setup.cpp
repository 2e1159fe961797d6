/*
 * Sets up a field player: his controller and stance first, then his clothes. In a match the
 * clothes come from the match's textures, with skin and number drawn at random except for a
 * quarterback, whose first draw is kept in the match. Without a match only the kit's half of the
 * model's own texture is chosen.
 */
#include "field/looks/model_setup.h"

#include "match/game_controller.h"

namespace tevra {
namespace {

const Vec3 kScheduleSpot{-5.2f, -2.49f, -0.78f};

void ChooseKit(const FigureMeshes& meshes, bool dark) {
  for (const FigureMesh mesh : {kBodyMesh, kNumberMesh}) {
    for (Material& material : meshes[mesh]->materials) {
      // Skin has no light and dark half, so it is recognised by its material name and left alone.
      if (material.name != "Skin") material.uv_offset = KitOffset(dark);
    }
  }
}

}  // namespace

// SetMaterials needs myAnimator, so this has to run first.
void ModelSetup::OnCreate() {
  myAnimator = object().Get<Animator>();
  myMaterial = MySkinedMesh->materials.at(0);
  myMesh = MySkinedMesh->mesh;
  myAvatar = object().Child(0);
}

void ModelSetup::SetMaterials(int WhichType, int PlayerIndex, ControllerPtr controller, Wearer wearer) {
  myAnimator->SetController(std::move(controller));
  const AnimationData::PlayerData role = RoleRow(PlayerIndex);
  MyStance = role.WhichStance;
  // Controller and stance are already set here, because they are needed outside a match too.
  if (!GameController::Instance) return ChooseKit(MyMeshes, wearer.opponent);

  GameController& match = *GameController::Instance;
  int skin = RandomInt(0, static_cast<int>(match.SkinTextures.size()));
  int number = DrawJerseyNumber(role);
  if (wearer.quarterback) {
    if (match.ShowUnderPaas) MyStance = AnimationEnums::StanceIntInum::UnderCenterStance;
    // He is the same man all match.
    if (match.SelectedQBNumber < 0) match.SelectedQBNumber = number;
    // Negative means not yet chosen. If the first draw is 3 and a later one is 5, he still gets
    // skin 3.
    if (match.SelectedQBSkin < 0) match.SelectedQBSkin = skin;
    number = match.SelectedQBNumber;
    skin = match.SelectedQBSkin;
  }
  const bool medium = WhichType == static_cast<int>(PlayEditorEnums::BodyType::MediumBodyType);
  Dress(ChooseOutfit(match, wearer, skin, number), medium, match.SkinBumpMap);
}

void ModelSetup::Dress(const Outfit& outfit, bool medium, const TexturePtr& bump_map) {
  std::vector<Material>& body = MyMeshes[kBodyMesh]->materials;
  PutOnWithShader(body.at(0), outfit.uniform);
  PutOn(MyMeshes[kNamePlateMesh]->materials.at(0), outfit.name);
  PutOn(MyMeshes[kNumberMesh]->materials.at(0), outfit.number);
  // A medium body has uniform in slots 0, 1 and 3 and skin in 2; the others have just uniform in 0
  // and skin in 1.
  if (medium) {
    PutOn(body.at(1), outfit.uniform);
    PutOn(body.at(2), outfit.skin);
    PutOn(body.at(3), outfit.uniform);
    body[1].bump_map = bump_map;
  } else {
    PutOn(body.at(1), outfit.skin);
  }
  body[1].shader = outfit.skin.shader;
}

void ModelSetup::setScheduleTfm() {
  object().SetActive(true);
  LogInfo("Transform push has been called");
  object().SetPosition(kScheduleSpot);
  // scheduleScrnTfm must have been set, as its scale is read here.
  object().SetLocalScale(scheduleScrnTfm->LocalScale());
}

}  // namespace tevra
