#pragma once

#include "field/looks/figure.h"
#include "frame/enum_data.h"
#include "platform/scene.h"

namespace tevra {

/// `uniform` is a resource name. The lettering on the chest comes from the same team's folder.
void DressInUniform(const FigureMeshes& figure, const std::string& uniform,
                    EnumData::typesOfDifficulty level);

/// Holds the quarterback of the season's screens: shows him, sizes him and dresses him.
class MainCanvasScript : public Component {
 public:
  /// The meshes of one build, in the order of FigureMeshes.
  using Build = std::array<MeshPtr, std::tuple_size_v<FigureMeshes>>;

  static inline Ref<MainCanvasScript> instance;

  void EnabDisabThreeDModel(bool status);
  void AssignDress(const std::string& uniform);
  void AssignDefaultDress() { AssignDress(defaultQBTexture); }
  void SetSizeOfUIModels(float modelSize, const Build& meshType);
  void Place(Vec3 position, Vec3 angles);

  Ref<Object> playerThreeDModel;
  Ref<MeshRenderer> UI3DModelMaterial;
  Vec3 defaultUIModelPosition, defaultUIModelRotation;
  Vec3 teamSelectionScreenUIModelPosition, teamSelectionScreenUIModelRotation;
  Build RookieMesh, AllProMesh;
  std::string defaultQBTexture;
  Ref<Object> scheduleScrnTfm;

 private:
  void OnCreate() override { instance = this; }
};

}  // namespace tevra
