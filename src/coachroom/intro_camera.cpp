#include "coachroom/intro_camera.h"

#include "coachroom/room_controller.h"
#include "platform/render/camera.h"

namespace tevra {
namespace {

constexpr float kListAppearsAtZ = -5.5f;
constexpr float kWide = 16.0f / 9;

/// One step of a critically damped spring, exact for any step length.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smooth_time, float seconds) {
  const float stiffness = 2 / smooth_time;
  const float decay = std::exp(-stiffness * seconds);
  const Vec3 gap = from - to;
  const Vec3 drift = (velocity + stiffness * gap) * seconds;
  velocity = (velocity - stiffness * drift) * decay;
  return to + (gap + drift) * decay;
}

}  // namespace

void VCCameraScript::Update() {
  object().SetPosition(
      SmoothDamp(object().Position(), target->Position(), velocity, smoothTime, DeltaTime()));
  if (isActive || object().Position().z <= kListAppearsAtZ) return;
  VCVideoManager::instance->mainVCCanvas->SetActive(true);
  isActive = true;
}

void KeepsWideFrame::LateUpdate() {
  Camera& camera = *object().Get<Camera>();
  camera.physical = camera.Aspect() < kWide;
  camera.focal_length = camera.sensor_width / (2 * kWide * std::tan(glm::radians(camera.field_of_view) / 2));
}

}  // namespace tevra
