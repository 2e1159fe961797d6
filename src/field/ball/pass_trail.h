#pragma once

#include "platform/render/mesh_renderer.h"
#include "platform/scene.h"

namespace tevra {

/// A faint streak behind a pass, without which the ball is too small to follow on a phone. It sits on the
/// ball.
class PassTrail : public Component {
 private:
  void OnCreate() override;
  void LateUpdate() override;

  Ref<LineRenderer> line_;
};

}  // namespace tevra
