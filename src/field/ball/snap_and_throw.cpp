/*
 * Turns named clip events into the snap, the pause and the throw. The snap raises BallSnaped,
 * stores the quarterback's hand, then frees the ball and tosses it there. The throw launches the
 * ball, readies the catcher and moves the camera.
 */
#include "field/ball/snap_and_throw.h"

#include "field/ball/ball.h"
#include "field/behaviour/director.h"
#include "field/cameras/play_camera.h"
#include "field/rig/player_parts.h"

namespace tevra {
namespace {

// Together these bring the ball to the point aimed at in half a second.
constexpr float kTossStrength = 2;
constexpr float kTossLift = 2.4f;
const Vec3 kTossAimFromHand{-0.1f, 0, 0};

}  // namespace

void BallControlScript::OnMessage(std::string_view name, float /*value*/) {
  if (name == "CenterPlayerBallDrop") CenterPlayerBallDrop();
  if (name == "PauseGameEvent") PauseGameEvent();
  if (name == "QBThrow") QBThrow();
}

void BallControlScript::CenterPlayerBallDrop() {
  if (IsBoxView()) {
    CameraClass::_Inst->SetCameraAfterBallSnaped();
  } else {
    CameraClass::_Inst->SetCameraToBoxView();
    Match().hideShowHelmet(false);
  }
  BallSnaped.Raise();

  Qb_Hands = RigOf(QuarterbackModel()).playerMovement_AI->PlayerRightHand;
  Ball& ball = *Ball::_instance;
  ball.IsBallSnaped = true;
  ball.UnparentMe();
  ball.Release({});
  // Measured after the ball has left its parent and been released, so the toss starts from where
  // it really is.
  const Vec3 to_hand = Qb_Hands->Position() + kTossAimFromHand - ball.object().Position();
  ball.Body().AddImpulse(kTossStrength * to_hand + kUp * kTossLift);
}

void BallControlScript::QBThrow() {
  using enum EventState;
  const EventState outcome = Outcome();
  // With any other outcome there is no pass: the ball is not shot, nobody is told to wait and the
  // camera stays.
  if (outcome != Complete && outcome != Fumble && outcome != Incomplete && !IsInterception(outcome)) return;
  Ball::_instance->ShootBall();
  RigOf(AMovementAI::_instance->Catcher()).playerMovement_AI->WaitForCatch();
  CameraClass::_Inst->SetCameraToBoxView();
}

}  // namespace tevra
