#pragma once

#include "platform/scene.h"

namespace tevra {

/// Glides down the aisle when the room opens, and brings up the list as it nears the front.
class VCCameraScript : public Component {
 public:
  void CLickSkipIntro() {}

  Ref<Object> target;
  float smoothTime = 0.3f;
  Vec3 velocity;
  /// The list has been shown.
  bool isActive = false;

 private:
  void Update() override;
};

/// Widens its camera's view on a screen narrower than 16:9, so that the sides of the room stay in the
/// picture.
class KeepsWideFrame : public Component {
 private:
  void LateUpdate() override;
};

}  // namespace tevra
