/*
 * Picks the camera for the big screen from the yard line and chance, and keeps operated cameras
 * trained on the ball. Every switch goes through SwitchTo, which leaves one of the five cameras
 * active.
 */
#include "field/stadium/big_screen.h"

#include "match/field_port.h"
#include "match/game_controller.h"
#include "platform/render/camera.h"

namespace tevra {
namespace {

constexpr int kEndCameraYardLine = 30;
constexpr float kAimHeight = 1;

}  // namespace

void StadiumScreenCamera::OnCreate() {
  if (!_instance) _instance = this;
}

void StadiumScreenCamera::OffAllCamera() {
  for (const Ref<Object>& camera : {Camera1, Camera2, Camera3, Camera4, IntroCamera})
    camera->SetActive(false);
}

void StadiumScreenCamera::SwitchTo(Object& camera) {
  // Must come first, since the chosen camera is among those switched off.
  OffAllCamera();
  camera.SetActive(true);
}

void StadiumScreenCamera::SetScreenCamera() {
  if (RandomInt(0, 10) % 2 == 1) return OnCamera4();
  const int yard_line = GameController::Instance->CurrentYardLine;
  // Yard lines are signed: -30 and below take Camera2, 30 and above Camera3, and -29 to 29
  // Camera1.
  if (yard_line <= -kEndCameraYardLine) return OnCamera2();
  if (yard_line >= kEndCameraYardLine) return OnCamera3();
  OnCamera1();
}

void CameraOperator::LateUpdate() {
  const Ref<Object> ball = Port<FieldPort>().BallObject();
  if (!ball) return;
  const Vec3 aim = WithY(ball->Position(), kAimHeight);
  if (chase_offset) object().SetPosition(aim + *chase_offset);
  object().LookAt(aim);
  // Worked out after the move, from the new distance: 12 yards framed from 12 away need about 53
  // degrees, from 24 away about 28.
  object().Get<Camera>()->field_of_view =
      glm::degrees(2 * std::atan2(framed_yards / 2, Distance(object().Position(), aim)));
}

}  // namespace tevra
