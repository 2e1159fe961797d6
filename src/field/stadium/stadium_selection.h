#pragma once

#include <array>
#include <vector>

#include "field/stadium/stadium_art.h"
#include "field/stadium/stadium_model.h"

namespace tevra {

/// Builds the home team's stadium, at any level, when the match scene starts. A match that was started
/// without the menu keeps the stadium that the scene came with.
class RookieStadiumSelection : public Component {
 public:
  /// These three are by level. A stadium takes its parent's layer.
  std::array<Ref<Object>, 3> AllStadiumParents;
  std::array<Ref<Object>, 3> AllStadiumFields;
  std::array<std::string, 3> ModeNames = kStadiumModes;
  std::vector<Ref<Object>> TracksObject;
  CrowdAnimation AudienceAnimatorController;
  Ref<Object> OldStadiumParent;
  Ref<Object> NewStadiumParent;
  /// What the stadium's big screens show.
  TexturePtr screen_picture;

 private:
  void OnStart() override;
  void BuildByName(const std::string& stadium_name);
  void BuildFromBundle(bool user_is_home);
  /// The league's own stadium and paint stand in for a team's that are missing.
  void Build(std::shared_ptr<Model> stadium, TexturePtr paint);

  int PlayMode = 0;
};

}  // namespace tevra
