#pragma once

#include "platform/scene.h"

namespace tevra {

/// Takes the players of a side off the field.
class PlayAnimationbackButton : public Component {
 public:
  Ref<Object> offensivePlayers3D, offensivePlayersUI, defensivePlayers3D, defensivePlayersUI;

  /// The offence's figures and markers. The defence stays as it is.
  void DeletePlayers();
  void DeletePlayersDefence() { DeletePlayersGeneric(*defensivePlayers3D); }
  static void DeletePlayersGeneric(Object& trans) { trans.DestroyChildren(); }
};

}  // namespace tevra
