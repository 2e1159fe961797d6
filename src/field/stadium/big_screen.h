#pragma once

#include <optional>

#include "platform/scene.h"

namespace tevra {

/// Chooses which of five cameras the stadium's big screen shows.
class StadiumScreenCamera : public Component {
 public:
  static inline Ref<StadiumScreenCamera> _instance;

  void OffAllCamera();
  void OnCamera1() { SwitchTo(*Camera1); }
  void OnCamera2() { SwitchTo(*Camera2); }
  void OnCamera3() { SwitchTo(*Camera3); }
  void OnCamera4() { SwitchTo(*Camera4); }
  void OnIntroCamera() { SwitchTo(*IntroCamera); }
  /// For the coming play: Camera4 half the time, else the camera that covers the ball's yard line.
  void SetScreenCamera();

  Ref<Object> Camera1;  ///< Between the two 20s.
  Ref<Object> Camera2;  ///< The user's own end.
  Ref<Object> Camera3;  ///< The opponent's end.
  Ref<Object> Camera4;
  Ref<Object> IntroCamera;

 private:
  void OnCreate() override;
  void SwitchTo(Object& camera);
};

/// Keeps its object's camera on the ball, zoomed so that the players stay the same size.
class CameraOperator : public Component {
 public:
  /// How many yards fill the picture's height at the ball.
  float framed_yards = 12;
  /// Flies at this offset from the ball, instead of standing still.
  std::optional<Vec3> chase_offset;

 private:
  void LateUpdate() override;
};

}  // namespace tevra
