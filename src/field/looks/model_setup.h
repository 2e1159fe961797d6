#pragma once

#include "field/looks/outfit.h"
#include "platform/animation/animator.h"

namespace tevra {

/// Dresses a field player, and gives him his stance and his animator controller.
class ModelSetup : public Component {
 public:
  /// Goes on the object that has the animator, with the meshes that AddFigure gave.
  explicit ModelSetup(const FigureMeshes& meshes) : MySkinedMesh(meshes[kBodyMesh]), MyMeshes(meshes) {}

  /// `WhichType` is his body type, and `PlayerIndex` his role's row in the animation table or -1. Outside a
  /// match he keeps the model's own uniform, in the light kit or the dark.
  void SetMaterials(int WhichType, int PlayerIndex, ControllerPtr controller, Wearer wearer);
  /// Stands the model where the season's schedule shows it.
  void setScheduleTfm();

  Ref<Animator> myAnimator;
  Ref<MeshRenderer> MySkinedMesh;
  FigureMeshes MyMeshes;
  Material myMaterial;
  MeshPtr myMesh;
  Ref<Object> myAvatar;  ///< The top of his skeleton.
  AnimationEnums::StanceIntInum MyStance{};
  Ref<Object> scheduleScrnTfm;

 private:
  void OnCreate() override;
  void Dress(const Outfit& outfit, bool medium, const TexturePtr& bump_map);
};

}  // namespace tevra
