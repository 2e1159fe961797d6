#pragma once

#include "field/looks/outfit.h"
#include "platform/scene/component.h"

namespace tevra {

/// Dresses a figure of a cut-scene or of the sideline, whenever it is enabled.
class PlayerMaterialScript : public Component {
 public:
  /// `medium_layout`: a medium body has its skin in slot 2, as the packaged one does, and not in slot 1.
  explicit PlayerMaterialScript(const FigureMeshes& meshes, bool medium_layout = true)
      : MyMeshes(meshes), IsDefault(medium_layout) {}

  /// Draws a new skin and number each time.
  void SetMaterials();

  bool isSideLine = false;  ///< He is drawn unlit.
  FigureMeshes MyMeshes;
  bool IsOpponent = false;
  int WhichType = 0;    ///< His body type.
  int PlayerIndex = 0;  ///< The role whose numbers he wears.
  bool isQB = false;

 private:
  void OnEnable() override { Start(DressWhenTeamsAreKnown()); }
  Routine DressWhenTeamsAreKnown();
  void DressBody(const Outfit& outfit, const TexturePtr& bump_map);

  bool IsDefault;
};

/// Makes the object a standing figure of that role and build, with an animator and a PlayerMaterialScript.
/// For use while a scene or a template is being built.
PlayerMaterialScript& AddExtra(Object& object, PlayEditorEnums::TeamPlayers role,
                               PlayEditorEnums::BodyType build, bool opponent);

}  // namespace tevra
