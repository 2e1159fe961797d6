#include "field/cameras/read_camera.h"

#include "field/ball/ball.h"
#include "field/cameras/play_camera.h"

namespace tevra {
namespace {

/// Well short of the time from the snap to the freeze.
constexpr float kGlideInSeconds = 1.5f;
constexpr float kGlideOutSeconds = 1.3f;

/// Between the question panel and the score bar.
const PictureWindow kClearOfPanels{{0.04f, 0.235f}, {0.96f, 0.885f}};
constexpr float kPlayerHeight = 2.1f;

/// Steep enough to see a defender over the man in front of him, and flat enough to see his chest or his back.
struct Vantage {
  float pitch;
  float yaw;
  float distance;
};
constexpr Vantage kBehindQuarterback{33, 0, 44};
/// From square on, the defence's width would run up the picture and everyone would be half the size. Seen
/// this much from the side, a corner stands in line with his receiver, so it looks down more steeply.
constexpr Vantage kOverSideline{39, 42, 50};

// Backed up against his own goal, the quarterback's camera climbs to look over the posts.
constexpr float kClearOfPostsLine = -36;
constexpr float kClimbPerYard = 1.4f;

Vantage VantageOfView() {
  Vantage vantage = CameraClass::_Inst->isBoxView ? kOverSideline : kBehindQuarterback;
  if (!Match().IsGoingLeft) vantage.yaw = -vantage.yaw;
  if (!CameraClass::_Inst->isBoxView) {
    vantage.pitch += kClimbPerYard * std::max(0.0f, kClearOfPostsLine - Match().CurrentYardLine);
  }
  return vantage;
}

/// The play camera's picture, taken as aimed at something as far away as `subject`.
Framing PlayCameraFraming(Vec3 subject) {
  const Object& eye = CameraClass::_Inst->object();
  const float distance = Distance(eye.Position(), subject);
  return {.eye = eye.Position(),
          .aim = eye.Position() + eye.Rotation() * kForward * distance,
          .half_height = distance * std::tan(glm::radians(eye.Get<Camera>()->VerticalAngle() / 2))};
}

}  // namespace

void ReadCamera::LateUpdate() {
  if (!GameController::IsGamePlaying) answered_ = false;
  const bool wanted = IsWanted();
  if (wanted) teams_ = FrameTeams();
  progress_ =
      MoveTowards(progress_, wanted ? 1 : 0, DeltaTime() / (wanted ? kGlideInSeconds : kGlideOutSeconds));
  lens_->object().SetActive(progress_ > 0);
  if (progress_ > 0) Show(Between(PlayCameraFraming(teams_.aim), teams_, SmoothStep(progress_)));
}

bool ReadCamera::IsWanted() const {
  if (!GameController::IsGamePlaying || answered_ || Match().DefencePlayerParent->Children().empty())
    return false;
  return CameraClass::_Inst->isBoxView || Ball::_instance->IsBallSnaped;
}

Framing ReadCamera::FrameTeams() {
  points_.clear();
  for (Object* defender : Match().DefencePlayerParent->Children()) {
    const Vec3 feet = defender->Child(0).Position();
    points_.insert(points_.end(), {feet, feet + kUp * kPlayerHeight});
  }
  // The offence is only there to read the defence against, so its feet may be cut off.
  for (Object* attacker : Match().OffencePlayerParent->Children()) {
    points_.push_back(attacker->Child(0).Position() + kUp * (kPlayerHeight / 3));
  }
  const Vantage vantage = VantageOfView();
  return FitPoints(points_, FromEuler({vantage.pitch, vantage.yaw, 0}), vantage.distance, kClearOfPanels,
                   lens_->Aspect());
}

void ReadCamera::Show(const Framing& framing) {
  lens_->object().SetPosition(framing.eye);
  lens_->object().LookAt(framing.aim);
  lens_->field_of_view = framing.FieldOfView();
  lens_->lens_shift = framing.lens_shift;
}

}  // namespace tevra
