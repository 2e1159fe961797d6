// Turning a 3D model with a finger.
#pragma once

#include "platform/ui.h"

namespace tevra {

/// While a press is held the model turns, the faster the farther the finger is from where it came down. After
/// the release it eases back to its rest pose.
class ModelViewer : public Component {
 public:
  /// Makes a widget an area in which this viewer hears the pointer.
  void ListenOn(Object& area);
  void OnPointerDown(Vec2 position);
  void OnDrag(Vec2 position);
  void OnPointerUp();

  Ref<Object> cubeTorotate;
  bool clickStarted = false;
  bool shouldRotate = false;
  Vec2 startPos, endPos;
  float distance = 0;
  int positiveRotation = 1;
  Quat startRotation;
  /// Degrees a second for each pixel of `distance`, from 0 to 1.
  float dampner = 0.5f;
  bool shouldReset = false;
  bool touchDetectionstarted = false;

 private:
  void Update() override;
};

/// The viewer of the season's quarterback, whose rest pose the screen switcher sets.
class MoveModel : public ModelViewer {
 public:
  static inline Ref<MoveModel> instance;

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;
};

/// A viewer whose model rests unturned.
class MoveModelNew : public ModelViewer {};

/// A turntable.
class Rotate : public Component {
 public:
  Vec3 angle;

 private:
  void OnStart() override { angle = object().Angles(); }
  void Update() override;
};

}  // namespace tevra
