#pragma once

#include "field/rig/player_rig.h"

namespace tevra {

/// The three clip events that tie the centre and the quarterback to the ball and to the match.
class BallControlScript : public PlayerPart {
 public:
  /// Starts every route and every block.
  static inline Event<> BallSnaped;

  Ref<Object> Qb_Hands;

  void CenterPlayerBallDrop();
  /// The end of the drop-back, at which the question opens.
  void PauseGameEvent() { Match().PauseGame(); }
  void QBThrow();

 private:
  void OnMessage(std::string_view name, float value) override;
};

}  // namespace tevra
