// What the play camera does in every frame.
#include "field/cameras/play_camera.h"

namespace tevra {
namespace {

constexpr float kZoomRampSeconds = 50;
constexpr float kFocalLengthPerYard = 2.5f;
/// Every easing here also grows with what is left to do, and this scales it down.
constexpr float kEasing = 0.25f;

// Deep in the offence's own half the chase runs out of room.
constexpr float kAboveFrontRows = -77;
constexpr float kInFrontOfPosts = -60.5f;
constexpr float kClosestChase = 3.5f;

constexpr float kHelmetPitch = 3.7f;
constexpr float kLookDegreesPerPixel = -0.15f;
constexpr float kWidestLook = 70;
constexpr float kSnapSwipePixels = 150;

constexpr float kTrailEasing = 2;

}  // namespace

void CameraClass::OnCreate() {
  _Inst = this;
  lens_ = object().Get<Camera>();
  // Begins at full speed. The slow start applies only after a change of shot.
  followSpeedMultiplier = FollowSpeedMultiplier;
}

void CameraClass::Update() {
  if (FollowCamera) Follow();
  // Comes after Follow, so while the user's drag turns the camera its angles replace those that
  // TurnRig has just set.
  if (!Adjust) {
    ForCameraLook();
    RigObject().SetAngles({kHelmetPitch, AngleYOffset, 0});
  }
  if (!Match().BallSnapped) ForSnapBall();
}

Object& CameraClass::BallTransForm() {
  // The holder is kept until the ball is seen without a parent, and the search up the hierarchy
  // runs only while none is kept.
  if (!BallTransform->Parent()) PlayerTransForm = nullptr;
  for (Ref<Object> holder = BallTransform->Parent(); holder && !PlayerTransForm; holder = holder->Parent()) {
    if (holder->name.find("Player") != std::string::npos) PlayerTransForm = holder;
  }
  return PlayerTransForm ? *PlayerTransForm : *BallTransform;
}

void CameraClass::Follow() {
  // The seconds of the ramp are a divisor and must not be 0. With 0.5 the multiplier gains 1 in
  // half a second, up to the preset's top speed.
  followSpeedMultiplier =
      std::min(followSpeedMultiplier + DeltaTime() / floatSpeedMultiplier, FollowSpeedMultiplier);
  // From a start of 0.081 the zoom takes about 46 seconds to reach its full share.
  if (tempMultiplier < 1) tempMultiplier += DeltaTime() / kZoomRampSeconds;

  const Vec3 ball = BallTransform->Position();
  const Vec3 target = WithY(isBoxView ? BallTransForm().Position() - kRight * CameraDistance
                                      : ball - kForward * ChaseDistance(ball.z),
                            CameraHeight);
  // In the box view TempTransform stays put and this distance sets the zoom. In the chase it sets
  // the speed.
  const float distance = Distance(TempTransform->Position(), target);
  if (isBoxView) {
    ZoomFromBox(distance);
    TempTransform->LookAt(ball - kUp * negativeY);
  } else {
    ChaseBall(target, distance);
    TempTransform->LookAt(ball);
  }
  TurnRig();
}

void CameraClass::ZoomFromBox(float distance) {
  const float wanted = kFocalLengthPerYard * distance;
  float& focal_length = lens_->focal_length;
  // The gap counts twice, in the rate and in the Lerp, so the zoom slows sharply as it settles.
  // With a gap of 10, multipliers of 1 and 0.5 and a frame of 0.02 seconds, the share is 0.025 and
  // the step 0.25. The ramp's seconds are a factor here, so a longer follow ramp also makes the
  // zoom faster.
  const float rate = tempMultiplier * floatSpeedMultiplier * kEasing * std::abs(focal_length - wanted);
  focal_length = Lerp(focal_length, wanted, rate * DeltaTime());
}

float CameraClass::ChaseDistance(float ball_z) const {
  const float room = ball_z - (close_shot_ ? kInFrontOfPosts : kAboveFrontRows);
  // For a wanted distance of 57 and the ball at z -50, the room is 27, or 10.5 in a close shot. At
  // -62 a close shot has no room left and keeps the minimum of 3.5.
  return std::min(CameraDistance, std::max(room, kClosestChase));
}

void CameraClass::ChaseBall(Vec3 target, float distance) {
  // The speed grows with the square of the distance: at a multiplier of 1 it is 4 from 4 away and
  // 16 from 8 away. MoveTowards stops at the target, so a long frame does not overshoot.
  const float speed = distance * distance * followSpeedMultiplier * kEasing;
  TempTransform->SetPosition(MoveTowards(TempTransform->Position(), target, speed * DeltaTime()));
  RigObject().SetPosition(TempTransform->Position());
}

void CameraClass::TurnRig() {
  const Vec3 from = object().Angles();
  const Vec3 to = TempTransform->Angles();
  for (int axis = 0; axis < 3; ++axis) {
    // The short way round, or the camera would jump whenever it looks straight up the field.
    const float gap = std::abs(DeltaAngle(from[axis], to[axis]));
    // A gap of 20 degrees at a multiplier of 1 closes by a tenth, 2 degrees, in a frame of 0.02
    // seconds.
    Temp_Vec[axis] = LerpAngle(from[axis], to[axis], DeltaTime() * followSpeedMultiplier * gap * kEasing);
  }
  RigObject().SetAngles(Temp_Vec);
}

void CameraClass::ForCameraLook() {
  const Input& input = Service<Input>();
  // The press only sets the starting point, so the first frame of a drag turns nothing.
  if (input.Pressed()) PosYFloat = input.Pointer().x;
  if (!input.Held()) return;
  const float dragged = input.Pointer().x - std::exchange(PosYFloat, input.Pointer().x);
  // Dragging 100 pixels to the right adds -15 degrees. The sum is held within 70 either way and
  // carries over to the next drag.
  AngleYOffset = std::clamp(AngleYOffset + dragged * kLookDegreesPerPixel, -kWidestLook, kWidestLook);
}

void CameraClass::ForSnapBall() {
  const Input& input = Service<Input>();
  // Set at the press alone, so the swipe is measured over its whole length and may be slow.
  if (input.Pressed()) PosXFloat = input.Pointer().y;
  // A drag on the pause menu is no swipe.
  if (input.Held() && input.Pointer().y - PosXFloat > kSnapSwipePixels && TimeScale() > 0) Match().SnapBall();
}

void FollowBall::LateUpdate() {
  // Runs after the updates that move the followed object, so it trails this frame's position.
  object().SetPosition(Lerp(object().Position(), player->Position() + offset, kTrailEasing * DeltaTime()));
}

}  // namespace tevra
