/*
 * Switches the editor between its two views by setting a trigger on the camera's animator and
 * swapping the objects that belong to each view. SwitchView flips Is3dView, lays the ball at
 * midfield and starts the routine for the new direction. BlendToMatrix is a separate path that
 * writes the main camera's projection directly. Both stop this component's routines before they
 * start one, so a new switch or blend cuts off the one before.
 */
#include "editor/view/view_switch.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "editor/view/camera_pan.h"
#include "field/ball/ball.h"
#include "frame/animation_triggers.h"
#include "platform/render/camera.h"

namespace tevra {
namespace {

const Vec3 kMidfield{0, 0.225f, 0};
constexpr double kWaitBeforeDescent = 1;
constexpr double kWaitForAscent = 4;

}  // namespace

void CameraProjectionChange::OnCreate() {
  aspect = ScreenSize().x / ScreenSize().y;
  perspective = object().Get<Camera>()->Projection();
  const float half_width = orthographicSize * aspect;
  ortho = glm::orthoLH_NO(-half_width, half_width, -orthographicSize, orthographicSize, near, far);
}

void CameraProjectionChange::SwitchView() {
  Is3dView = !Is3dView;
  Ball::_instance->SetBallPos(kMidfield);
  // A switch that is still under way would leave the camera in one view and the objects in the other.
  StopRoutines();
  Start(Is3dView ? ChangeCameraProjectionOthoToPro() : ChangeCameraProjectionProToOrtho());
}

void CameraProjectionChange::ShowObjects(bool of_the_3d_view) {
  for (const Ref<Object>& flat : ObjectsToHide) flat->SetActive(!of_the_3d_view);
  for (const Ref<Object>& solid : ObjectsToShow) solid->SetActive(of_the_3d_view);
}

Routine CameraProjectionChange::ChangeCameraProjectionOthoToPro() {
  // The objects change a second before the camera leaves, so the whole descent already shows the
  // solid ones.
  ShowObjects(true);
  co_await Seconds(kWaitBeforeDescent);
  CamerParentAnimator->SetTrigger(AnimatorTriggers::OrthoToPro);
}

Routine CameraProjectionChange::ChangeCameraProjectionProToOrtho() {
  CamerParentAnimator->SetTrigger(AnimatorTriggers::ProToOrtho);
  // The flat objects must wait until the camera is up again; until then the solid ones stay in
  // view.
  co_await Seconds(kWaitForAscent);
  const Vec3 rig = CameraParent->Position();
  // Only x goes back to its home; the height and z are kept as they are.
  CameraParent->SetPosition({ZoomScript::kRigHomeX, rig.y, rig.z});
  ShowObjects(false);
}

void CameraProjectionChange::ChangeCameraProjectionOrthoToPro() {
  CamerParentAnimator->SetTrigger(AnimatorTriggers::OrthoToPro);
  Camera::Main()->object().SetParent({});
}

void CameraProjectionChange::SwitchFrom2dTo3d() {
  for (const Ref<Object>& flat : ObjectsToHide) flat->SetActive(false);
}

Mat4 CameraProjectionChange::MatrixLerp(const Mat4& from, const Mat4& to, float time) {
  // Blends element by element, and holds a time outside 0 to 1 at the nearer end.
  return from + (to - from) * Clamp01(time);
}

Routine CameraProjectionChange::LerpFromTo(Mat4 src, Mat4 dest, float duration) {
  for (const double start = GameTime(); GameTime() - start < duration;) {
    Camera::Main()->custom_projection =
        MatrixLerp(src, dest, static_cast<float>(GameTime() - start) / duration);
    co_await NextFrame();
  }
  // The loop stops at the first frame on or past the duration, before the blend is complete, so
  // the exact target is set here. With a duration of 0 the loop never runs and this is the whole
  // change.
  Camera::Main()->custom_projection = dest;
}

RoutineHandle CameraProjectionChange::BlendToMatrix(const Mat4& targetMatrix, float duration) {
  StopRoutines();
  return Start(LerpFromTo(Camera::Main()->Projection(), targetMatrix, duration));
}

}  // namespace tevra
