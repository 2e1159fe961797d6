/*
 * Shows, sizes, places and dresses the one quarterback figure shared by several menu screens. The
 * component works on the object it holds and reaches its meshes through ModelSetup, while
 * DressInUniform stands apart and dresses whatever figure it is handed.
 */
#include "frontend/main_canvas.h"

#include "field/looks/model_setup.h"
#include "frame/game_modes.h"

namespace tevra {
namespace {

// Indexed by the level's number, so the order must follow typesOfDifficulty.
constexpr std::array kNamePlateByLevel{"TNRookie", "TNColl", "TNAllPro"};

}  // namespace

void DressInUniform(const FigureMeshes& figure, const std::string& uniform,
                    EnumData::typesOfDifficulty level) {
  for (Material& material : figure[kBodyMesh]->materials) {
    if (material.name != "Skin") material.texture = FindTexture(uniform);
  }
  // From "Teams/Hawks/Jersey/Home" this keeps "Teams/Hawks", and Rookie then gives
  // "Teams/Hawks/TeamName/TNRookie". A name without "/Jersey/" is kept whole.
  const std::string team_folder = uniform.substr(0, uniform.find("/Jersey/"));
  figure[kNamePlateMesh]->materials.at(0).texture = FindTexture(
      fmt::format("{}/TeamName/{}", team_folder, kNamePlateByLevel.at(static_cast<size_t>(level))));
}

void MainCanvasScript::EnabDisabThreeDModel(bool status) {
  LogInfo("<color=blue> The model is being enabled=</color>{}", status ? "True" : "False");
  playerThreeDModel->SetActive(status);
}

void MainCanvasScript::AssignDress(const std::string& uniform) {
  DressInUniform(playerThreeDModel->Get<ModelSetup>()->MyMeshes, uniform,
                 GameModes::Instance().SelectedDiffcultyLevel);
}

void MainCanvasScript::SetSizeOfUIModels(float modelSize, const Build& meshType) {
  playerThreeDModel->SetLocalScale(Vec3(modelSize));
  const FigureMeshes& figure = playerThreeDModel->Get<ModelSetup>()->MyMeshes;
  // Only meshes are swapped; the materials, and with them the uniform, stay.
  for (size_t i = 0; i < figure.size(); ++i) figure[i]->mesh = meshType[i];
}

void MainCanvasScript::Place(Vec3 position, Vec3 angles) {
  playerThreeDModel->SetPosition(position);
  playerThreeDModel->SetAngles(angles);
}

}  // namespace tevra
