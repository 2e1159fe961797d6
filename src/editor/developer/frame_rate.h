#pragma once

#include "platform/scene.h"
#include "platform/ui.h"

namespace tevra {

/// Shows the smoothed frame time in the screen's top left corner, also while the game is paused.
class FPSscript : public Component {
 public:
  /// Seconds.
  float deltaTime = 0;
  Ref<Text> label;

 private:
  void Update() override;
};

}  // namespace tevra
