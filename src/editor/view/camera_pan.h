#pragma once

#include "platform/render/camera.h"
#include "platform/scene.h"

namespace tevra {

/// Pans the flat view with the middle button. It sits on the camera and moves the camera's parent.
class ZoomScript : public Component {
 public:
  static constexpr float kRigHomeX = -2;
  static constexpr float kRigHeight = 65.5f;

  struct Box {
    Vec3 center;
    Vec3 size;
  };

  /// The view stays put while either of these is open.
  Ref<Object> VerticalGroupPanel, GridPanel;

  /// What the camera sees: its width as x and its height as y.
  Box OrthographicBounds() const;

 private:
  void OnCreate() override { camera = object().Get<Camera>(); }
  void Update() override;
  void Pan(Vec3 shift);

  Ref<Camera> camera;
  bool dragStarted = false;
  Vec3 firstPos, secondPos;
};

/// A handle that can tell when one of its axis grips is held.
class CustomPositionHandle : public Component {
 public:
  bool OnUpdate() const;
};

}  // namespace tevra
