/*
 * Drags the orthographic view across the field, and tests whether the pointer holds an axis grip.
 * While the middle button is down, each frame compares the pointer's place with the one stored
 * before it and moves the camera's parent by the difference.
 */
#include "editor/view/camera_pan.h"

#include "platform/physics/collider.h"

namespace tevra {
namespace {

// What the view may show.
constexpr float kLeastX = -32, kGreatestX = 29, kGreatestZ = 60;

}  // namespace

ZoomScript::Box ZoomScript::OrthographicBounds() const {
  const float height = 2 * camera->orthographic_size;
  return {object().Position(), {camera->Aspect() * height, height, 0}};
}

void ZoomScript::Update() {
  const Input& input = Service<Input>();
  if (!input.Held(PointerButton::Middle)) dragStarted = false;
  if (VerticalGroupPanel->IsActive() || GridPanel->IsActive() || !camera->orthographic) return;
  if (!input.Held(PointerButton::Middle)) return;
  // Taken relative to the camera, so that moving the rig does not count as a movement of the
  // pointer.
  secondPos = camera->ScreenToRay(input.Pointer()).origin - object().Position();
  if (std::exchange(dragStarted, true)) Pan(firstPos - secondPos);
  firstPos = secondPos;
}

void ZoomScript::Pan(Vec3 shift) {
  Object& rig = *object().Parent();
  const Vec3 half = OrthographicBounds().size / 2.0f;
  const Vec3 wanted = rig.Position() + shift;
  Vec3 place = WithY(rig.Position(), kRigHeight);
  // With a half width of 20, x may run from -12 to 9. A move past that is dropped whole, not cut
  // to the limit, and z is judged by itself.
  if (wanted.x + half.x <= kGreatestX && wanted.x - half.x >= kLeastX) place.x = wanted.x;
  if (std::abs(wanted.z) + half.y <= kGreatestZ) place.z = wanted.z;
  rig.SetPosition(place);
}

bool CustomPositionHandle::OnUpdate() const {
  if (!Service<Input>().Held()) return false;
  const std::optional<RayHit> hit =
      RayCast(Camera::Main()->ScreenToRay(Service<Input>().Pointer()), INFINITY);
  return hit && &hit->collider->object() == &object() &&
         (object().tag == "XHandle" || object().tag == "ZHandle");
}

}  // namespace tevra
