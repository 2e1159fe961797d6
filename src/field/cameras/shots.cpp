// The shot for each moment of a play.
#include "field/cameras/play_camera.h"
#include "field/rig/player_registry.h"

namespace tevra {
namespace {

const Vec2 kHighBehindBall{20, 57};
constexpr float kHelmetFieldOfView = 35;

// The teams change ends at half time by the press box changing sides.
const Vec3 kFirstHalfBox{-23.8f, 10, -7.8f};
const Vec3 kSecondHalfBox{31, 10, -7.8f};
constexpr float kFarDownField = 40;
constexpr float kSnapHeight = 6;

constexpr float kFollowRampSeconds = 0.5f;
constexpr float kZoomRampStart = 0.081f;

// Child indices from a player's root to the top of his head.
constexpr std::array kPathToHead{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0};
const Vec3 kEyesFromHead{0, -0.176f, -0.041f};
constexpr float kHeadPitch = -15.3f;
constexpr float kHelmetEasing = 5;

float AimBelowBall(int yard_line, bool first_half) {
  if (yard_line <= 0) return first_half ? 6.11f : 1.45f;
  return first_half ? 4.16f : 1.0f;
}

}  // namespace

void CameraClass::Frame(Vec2 preset) {
  CameraHeight = preset.x;
  CameraDistance = preset.y;
  // Every plain shot ends the close chase, so FrameClose must raise the flag after this call.
  close_shot_ = false;
}

void CameraClass::FrameClose(Vec2 preset) {
  Frame(preset);
  close_shot_ = true;
}

// Also clears the aim below the ball, so a shot that wants one has to set negativeY afterwards.
void CameraClass::EaseInAgain() {
  floatSpeedMultiplier = kFollowRampSeconds;
  negativeY = 0;
  tempMultiplier = kZoomRampStart;
  followSpeedMultiplier = 0;
}

float CameraClass::ByDistanceToBall(float level, float far_off) const {
  // From 8 to -15 with the ball 20 away gives 8 - 11.5 = -3.5. A negative distance puts the point
  // that the zoom measures to on the other side of the ball's holder.
  return Lerp(level, far_off, std::abs(object().Position().z - BallTransform->Position().z) / kFarDownField);
}

void CameraClass::SetCameraOnStart() {
  Frame(kHighBehindBall);
  object().SetLocalPosition({});
  TempTransform->SetParent({});
  // A play may have been called off while the camera was still in the helmet.
  CameraInHelmet = false;
  Adjust = true;
  // The press box zooms by focal length, which belongs to the physical lens. The helmet view sets
  // a field of view instead.
  lens_->physical = isBoxView = IsBoxView();
  if (isBoxView) {
    SetCameraToBoxView_Initial();
  } else {
    lens_->field_of_view = kHelmetFieldOfView;
  }
  FollowCamera = true;
  // Set after the box view's setup, whose EaseInAgain slows both multipliers, so that a new play
  // starts at full speed.
  tempMultiplier = 1;
  followSpeedMultiplier = FollowSpeedMultiplier;
  AngleYOffset = 0;
}

void CameraClass::SetCameraToBoxView_Initial() {
  if (!IsBoxView()) return;
  TempTransform->SetParent({});
  CameraInHelmet = false;
  IniCameraAngle = Match().IsGoingLeft ? kFirstHalfBox : kSecondHalfBox;
  // The rig must be in place before the distance to the ball is measured below, because the camera
  // hangs from it.
  RigObject().SetPosition(IniCameraAngle);
  TempTransform->SetPosition(IniCameraAngle);
  Frame({InitialPosition.x, ByDistanceToBall(8, -15)});
  Adjust = true;
  EaseInAgain();
}

void CameraClass::SetCameraToHelmetView() {
  Object* head = &*PlayerManager::Instance->QB.at(0);
  // Each step relies on the order of children in the player's model, so a change to that hierarchy
  // leads to another bone.
  for (const int child : kPathToHead) head = &head->Child(child);
  // Follow would move and turn TempTransform, which now has to stay fixed to the head.
  FollowCamera = false;
  TempTransform->SetParent(head);
  TempTransform->SetLocalPosition(kEyesFromHead);
  AngleXOffset = kHeadPitch;
  Adjust = false;
  // Clearing CameraInHelmet would not be enough here: the new routine raises it again before the
  // old one checks it, and both would then move the rig.
  in_helmet_.Stop();
  in_helmet_ = Start(StickCamera());
}

Routine CameraClass::StickCamera() {
  CameraInHelmet = true;
  // The position jumps to the head at once, and only the rotation is eased in.
  RigObject().SetPosition(TempTransform->Position());
  for (co_await EndOfFrame(); CameraInHelmet; co_await EndOfFrame()) {
    const float easing = kHelmetEasing * DeltaTime();
    RigObject().SetPosition(MoveTowards(RigObject().Position(), TempTransform->Position(), easing));
    RigObject().SetRotation(Slerp(RigObject().Rotation(), TempTransform->Rotation(), easing));
  }
}

void CameraClass::SetCameraAfterBallSnaped() {
  // Ends StickCamera at its next check. In the helmet view nothing else changes here, and the
  // chase begins with SetCameraToBoxView.
  CameraInHelmet = false;
  if (!IsBoxView()) return;
  Frame({kSnapHeight, ByDistanceToBall(14, -18)});
  negativeY = AimBelowBall(Match().CurrentYardLine, Match().IsGoingLeft);
  // Only the following starts from rest. The zoom keeps the share it has reached.
  followSpeedMultiplier = 0;
}

void CameraClass::SetCameraToBoxView() {
  Frame(IsBoxView() ? CaughtBall : BallThrown_helmetView);
  if (!IsBoxView()) FollowCamera = true;
  CameraInHelmet = false;
  TempTransform->SetParent({});
  // Once off the head, the target starts from where the rig is, so the chase sets out without a
  // jump.
  TempTransform->SetPosition(RigObject().Position());
  Adjust = true;
  EaseInAgain();
}

void CameraClass::SetCameraAfterBallDropCaught() {
  FrameClose(IsBoxView() ? CaughtBall : CaughtBall_helmetView);
  EaseInAgain();
}

void CameraClass::SetCameraAfterPlayerTacked() {
  FrameClose(IsBoxView() ? PlayerTackeld : PlayerTackeld_helmetView);
  EaseInAgain();
  // Must follow EaseInAgain, which would start the zoom at 0.081. From 0 it begins at a standstill
  // and takes the full 50 seconds to ramp up.
  tempMultiplier = 0;
}

}  // namespace tevra
