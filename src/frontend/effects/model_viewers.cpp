/*
 * Pointer events only set flags and measure the drag; Update does the turning from them, frame by
 * frame. A drag gives direction and speed, and a release starts the ease back to startRotation.
 */
#include "frontend/effects/model_viewers.h"

namespace tevra {
namespace {

const Vec3 kFirstRestAngles{0.215f, -191.912f, 1.426f};
// The share of the way back that the model goes, for each degree that it would have turned.
constexpr float kEasePerDegree = 0.02f;
constexpr float kTurntableDegreesPerSecond = 100;

}  // namespace

void ModelViewer::ListenOn(Object& area) {
  const Ref<ModelViewer> viewer = *this;
  PointerEvents& events = area.Add<PointerEvents>();
  events.on_down = [viewer](const PointerEvent& event) { viewer->OnPointerDown(event.position); };
  events.on_drag = [viewer](const PointerEvent& event) { viewer->OnDrag(event.position); };
  events.on_up = [viewer](const PointerEvent& /*event*/) { viewer->OnPointerUp(); };
}

void ModelViewer::OnPointerDown(Vec2 position) {
  shouldReset = false;
  clickStarted = touchDetectionstarted = true;
  startPos = position;
}

void ModelViewer::OnDrag(Vec2 position) {
  if (!clickStarted) return;
  // A finger held still keeps the model turning, because the last distance stays in force until
  // the next event.
  shouldRotate = true;
  endPos = position;
  distance = glm::distance(startPos, endPos);
  positiveRotation = endPos.x > startPos.x ? -1 : 1;
}

void ModelViewer::OnPointerUp() {
  LogInfo("Pointer is UP!!");
  clickStarted = shouldRotate = false;
  shouldReset = true;
}

void ModelViewer::Update() {
  // Before the first press the model's pose is left as it is.
  if (!touchDetectionstarted) return;
  const float degrees = DeltaTime() * distance * dampner;
  const Quat now = cubeTorotate->Rotation();
  if (shouldRotate) cubeTorotate->SetRotation(now * FromYaw(degrees * static_cast<float>(positiveRotation)));
  // The distance outlives the release, so a longer drag also eases back faster. At 200 pixels and
  // a dampner of 0.5 the rate is 100 degrees a second, which makes the share of the remaining way
  // twice the frame's seconds.
  if (shouldReset) cubeTorotate->SetRotation(Slerp(now, startRotation, degrees * kEasePerDegree));
}

void MoveModel::OnStart() { startRotation = FromEuler(kFirstRestAngles); }

void Rotate::Update() {
  angle.y += kTurntableDegreesPerSecond * DeltaTime();
  object().SetAngles(angle);
}

}  // namespace tevra
