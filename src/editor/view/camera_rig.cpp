#include "editor/view/camera_rig.h"

#include "editor/view/camera_pan.h"
#include "field/layers.h"

namespace tevra {
namespace {

// The flat view shows at least the field's width with a margin for the tools, and a play's depth.
const Vec2 kLeastHalfView{30, 16.8f};
const Vec3 kBehindTheOffence{0, 13, -24};
const Vec3 kMiddleOfThePlay{0, 0, 3};
constexpr float kPerspectiveAngle = 42;

}  // namespace

Routine EditorCameraRig::GlideTo(float target, float seconds) {
  while (descent_ != target) {
    descent_ = MoveTowards(descent_, target, DeltaTime() / seconds);
    co_await NextFrame();
  }
}

void EditorCameraRig::LateUpdate() {
  Object& eye = object().Child(0);
  Camera& camera = *eye.Get<Camera>();
  camera.layers = flat_view->IsActive() ? ~0u : kMatchLayers;
  camera.orthographic = descent_ == 0;
  camera.orthographic_size = std::max(kLeastHalfView.y, kLeastHalfView.x / camera.Aspect());

  // The descent begins with the angle that shows just what the flat view does, so the picture does not jump.
  const float flat_angle = glm::degrees(2 * std::atan(camera.orthographic_size / ZoomScript::kRigHeight));
  const float share = SmoothStep(descent_);
  const Vec3 above = object().Position() - kRight * ZoomScript::kRigHomeX;
  camera.field_of_view =
      Lerp(flat_angle, kPerspectiveAngle * camera.orthographic_size / kLeastHalfView.y, share);
  eye.SetPosition(Lerp(above, kBehindTheOffence, share));
  eye.SetRotation(Slerp(FromEuler({90, 0, 0}), LookRotation(kMiddleOfThePlay - kBehindTheOffence), share));
}

}  // namespace tevra
