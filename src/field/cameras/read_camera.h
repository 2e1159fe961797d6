#pragma once

#include <vector>

#include "field/cameras/framing.h"
#include "field/play_context.h"
#include "platform/render/camera.h"

namespace tevra {

/// Shows the whole defence for the question, which the play camera cannot: it follows the ball, and from so
/// low that one player hides another. This camera glides out of the play camera's picture, is at rest before
/// the freeze, and glides back once the play goes on. In between it is the one on the screen.
///
/// In the box view it takes over as the teams line up, high over the press box's sideline. In the helmet view
/// it takes over at the snap, high behind the quarterback.
class ReadCamera : public Component {
 public:
  /// `lens` must outrank the play camera. Its object is active only while it has the screen.
  explicit ReadCamera(Camera& lens) : lens_(lens) {}

 private:
  void OnEnable() override { Listen(GameController::GameResumed, &ReadCamera::OnAnswered); }
  void LateUpdate() override;
  void OnAnswered() { answered_ = true; }

  bool IsWanted() const;
  Framing FrameTeams();
  void Show(const Framing& framing);

  Ref<Camera> lens_;
  Framing teams_;
  /// From 0, the play camera's picture, to 1, its own.
  float progress_ = 0;
  bool answered_ = false;
  std::vector<Vec3> points_;
};

}  // namespace tevra
