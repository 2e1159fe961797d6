// From the centre's hand to the end of the drop-back, with the fake hand-off of a play-action pass.
#include "field/ball/ball.h"
#include "field/cameras/play_camera.h"
#include "field/field_size.h"
#include "field/rig/player_parts.h"

namespace tevra {
namespace {

const Vec3 kHandOffFromQuarterback{-0.76f, 0, 0};
constexpr float kHandOffReach = 0.5f;
constexpr float kHandOffApproachSpeed = 2.5f;
constexpr float kHandOffPlayback = 0.5f;

}  // namespace

// The body turns kinematic before the ball is parented, so physics does not work against the hand
// that carries it.
void PlayerMovement_AI::setBallMyChild() {
  Ball::_instance->Body().kinematic = true;
  Ball::_instance->SetBallParent(*myBallParent, Rig().object());
  Rig().player->AmIBallCarrier = true;
  if (!IsQuarterback()) OffRootMotion();
}

void PlayerMovement_AI::SetChildCenter() {
  // Once the ball is snapped the centre can no longer claim it, so a late call leaves the present
  // carrier alone.
  if (!GameController::Instance || Match().BallSnapped) return;
  Match().CStateMachine = MyStateMachine;
  Match().SetSwipeUpMessage(true);
  setBallMyChild();
}

void PlayerMovement_AI::OnQBDropBack() {
  if (!IsQuarterback()) return;
  CameraClass::_Inst->SetCameraAfterBallSnaped();
  setBallMyChild();
  // In this case the drop-back waits for the receiving animation's callback. Otherwise it starts
  // at once.
  if (Match().ShowUnderPaas) {
    MyStateMachine->QB_PlayUCRecieved([this] { DropBack(); });
  } else {
    DropBack();
  }
}

void PlayerMovement_AI::DropBack() {
  MyStateMachine->QB_PlayThrowAnimation([this] { MyStateMachine->QB_PlayIdleWalkAnimation(); });
}

// Sets QBClass, which HandOffRecieved reads, so this has to run first.
Routine PlayerMovement_AI::HandOff() {
  QBClass = RigOf(QuarterbackModel()).playerMovement_AI;
  OffRootMotion();
  Animation().speed = kHandOffPlayback;
  RunAt(kRunPace);

  // Worked out anew at each call, so the runner still arrives if the quarterback moves. The offset
  // lies along the world's x axis and does not turn with him.
  const auto meeting_point = [] { return QuarterbackModel().Position() + kHandOffFromQuarterback; };
  // He faces the way he goes, to the quarterback's side, and not the quarterback himself.
  FaceLevel(object(), meeting_point());
  co_await NextLiveFrame();
  // From 3 away, with the quarterback standing still, he covers 2.5 at a speed of 2.5 and arrives
  // after about a second.
  while (Distance(Position(), meeting_point()) > kHandOffReach) {
    FaceLevel(object(), meeting_point());
    StepToward(object(), meeting_point(), kHandOffApproachSpeed * DeltaTime());
    co_await NextLiveFrame();
  }
  const Ref<State_Machine_AI> quarterback = QBClass->MyStateMachine;
  // The callback holds its own reference to the state machine, so it does not depend on this
  // component's QBClass when it fires.
  quarterback->PlayHandOffQB([quarterback] { quarterback->PlayActionComplete(); });
  MyStateMachine->PlayHandOffRecieve();
  Animation().speed = 1;
}

void PlayerMovement_AI::HandOffRecieved() {
  QBClass->MyStateMachine->QB_PlayThrowAnimation();
  RunAt(kRunPace);
  // Only z changes, so he runs straight up the field from where he took the ball.
  NavMeshMovementAi->Setdestination({Position().x, Position().y, kEndLine});
}

}  // namespace tevra
