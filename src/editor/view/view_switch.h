#pragma once

#include <vector>

#include "platform/scene.h"
#include "platform/ui/motion.h"

namespace tevra {

/// Switches the editor between the flat view from above and the view in perspective. It sits on the camera.
class CameraProjectionChange : public Component {
 public:
  float fov = 60;
  float near = 0.3f;
  float far = 1000;
  float orthographicSize = 50;
  bool Is3dView = false;
  Ref<Object> CameraParent;
  /// Carries the camera, on the triggers "OrthoToPro" and "ProToOrtho".
  Ref<UiAnimator> CamerParentAnimator;
  /// What belongs to the flat view, and what to the other.
  std::vector<Ref<Object>> ObjectsToHide, ObjectsToShow;

  void SwitchView();
  Routine ChangeCameraProjectionOthoToPro();
  Routine ChangeCameraProjectionProToOrtho();
  void ChangeCameraProjectionOrthoToPro();
  void SwitchFrom2dTo3d();

  static Mat4 MatrixLerp(const Mat4& from, const Mat4& to, float time);
  /// Blends the main camera's projection.
  static Routine LerpFromTo(Mat4 src, Mat4 dest, float duration);
  RoutineHandle BlendToMatrix(const Mat4& targetMatrix, float duration);

 private:
  void OnCreate() override;
  void ShowObjects(bool of_the_3d_view);

  Mat4 ortho, perspective;
  float aspect = 1;
  bool orthoOn = false;
};

}  // namespace tevra
