/*
 * Flies a pass to the catcher's moving hands, times his catch clip and settles the play by its
 * outcome. ShootBall chooses the clip, places the catch point by that clip's data and starts the
 * flight routine. Each frame the routine moves the ball and, once it is near enough, starts the
 * clip; the clip taking the ball, or arrival at the hands, ends the loop. BallTargetReached then
 * hands the ball over or drops it. PreSelectedCatch runs through all of this, so it must be chosen
 * before the catch point is placed.
 */
#include "field/ball/ball.h"

#include "field/ball/pass_flight.h"
#include "field/behaviour/director.h"
#include "field/cameras/play_camera.h"
#include "field/rig/player_parts.h"
#include "platform/render/mesh_renderer.h"

namespace tevra {
namespace {

// Serves FlyTo too, as the shortest step from which it takes a direction.
constexpr float kArrival = 0.04f;
/// The clip table's catch distances are for a ball of this speed.
constexpr float kTableBallSpeed = 15;
constexpr float kSpiralDegreesPerSecond = 1500;

// A dropped pass pops off the hands and tumbles on.
constexpr float kDropForce = 50;
constexpr float kDropSpeedKept = 0.15f;
constexpr float kDropTumble = 9;

AllPlayerScriptRef& Catcher() { return RigOf(AMovementAI::_instance->Catcher()); }

// A yaw that fits no sector keeps the clip of an earlier choice; the facing catch steps in only
// when there is none.
void ChooseCatch(float yaw) {
  std::optional<CatchClip> clip = CatchForYaw(yaw);
  if (!clip && Ball::PreSelectedCatch->empty()) clip = FacingCatch();
  if (!clip) return;
  Ball::PreSelectedCatch = clip->trigger;
  Ball::PreSelectedCatchFloat = clip->number;
}

}  // namespace

void Ball::OnCreate() {
  // The first ball keeps the place; one created while it is set does not replace it.
  if (!_instance) _instance = this;
  _Ball = object();
}

void Ball::OnEnable() {
  Listen(GameController::ResetValues, &Ball::ResetMyValues);
  Listen(CollisionDetectionScript::BallCarrierTackled, &Ball::OnPlayerTackled);
}

void Ball::SetBallParent(Object& ParentTransForm, Object& PlayerTransForm) {
  object().SetParent(ParentTransForm);
  object().SetLocalPosition({});
  object().SetLocalRotation({});
  Carrier = PlayerTransForm.Get<AllPlayerScriptRef>();
}

void Ball::UnparentMe() {
  flight_.Stop();
  object().SetParent({});
}

void Ball::SetBallPos(Vec3 Pos) {
  RigidBody& body = Body();
  // A kinematic body is not pulled off its spot by gravity. Release makes it dynamic again.
  body.kinematic = true;
  body.velocity = body.angular_velocity = {};
  object().SetPosition(Pos);
  object().SetRotation({});
}

void Ball::SetVisible(bool visible) {
  object().Child(0).SetActive(visible);
  object().Get<GroundShadow>()->SetEnabled(visible);
}

void Ball::Release(Vec3 velocity) {
  RigidBody& body = Body();
  body.kinematic = false;
  body.use_gravity = true;
  body.velocity = velocity;
  body.angular_velocity = {};
}

void Ball::OnPlayerTackled() {
  if (Outcome() == EventState::Fumble) Match().AdditionalNegativeEvent();
}

void Ball::ShootBall() {
  AllPlayerScriptRef& catcher = Catcher();
  UnparentMe();
  ChooseCatch(catcher.MyChild->LocalAngles().y);
  Object& hands = *catcher.playerMovement_AI->PlayerCatchPos;
  hands.SetLocalPosition(StateMachineAIManager::ClipRow(*PreSelectedCatch).CatchData.Pos);
  // Whatever the catch point carries, such as a sphere that notes the ball's arrival, now comes into play.
  hands.SetActive(true);
  // Both must be down before the flight: BallCaught left true would end it at once, and
  // BallCatchCalled left true would keep the clip from starting.
  BallCatchCalled = BallCaught = false;
  tD = &ThrowDaBallPositive(projectileAngle, fakeGravity, hands);
  BallThrowed.Raise();
  GameController::HasBallThrown = true;
}

TrajectoryDetails& Ball::ThrowDaBallPositive(float angle, float speed, Object& TargetTransform) {
  currentTrajectoryDetails = {object().Position(), TargetTransform, glm::radians(angle), speed};
  flight_ = Start(TrajectoryForCatch());
  return currentTrajectoryDetails;
}

Routine Ball::TrajectoryForCatch() {
  TrajectoryDetails& pass = currentTrajectoryDetails;
  PassFlight flight(pass.initialPosition, pass.finalTransform->Position(),
                    {pass.intitalAngleRadians, pass.fakeGravityValue, smartTrajectorySens});
  // Even the shortest pass outlasts the throw, so that everyone hears of the throw before the catch.
  for (bool thrown = false; !BallCaught; thrown = true) {
    const Vec3 hands = pass.finalTransform->Position();
    FlyTo(flight.Advance(hands, DeltaTime()));
    pass.fakeGravityValue = flight.Speed();
    const float distance = Distance(object().Position(), hands);
    if (thrown) StartCatchIfNear(flight, distance);
    if (thrown && distance < kArrival) break;
    co_await NextFrame();
  }
  BallTargetReached();
  // Set at the end of the flight whatever the outcome, an incomplete pass included.
  GameController::IsBallCaught = true;
  BallCaught = false;
}

void Ball::FlyTo(Vec3 point) {
  const Vec3 step = point - object().Position();
  object().SetPosition(point);
  // A frame of no length would divide by zero, and a tiny step gives no dependable direction.
  // Either way the last velocity stands, and Drop uses it.
  if (DeltaTime() == 0 || Length(step) < kArrival) return;
  flight_velocity_ = step / DeltaTime();
  // Wrapped before it is narrowed to float, so that a long-running clock costs the angle no
  // precision. At 1.3 seconds, 1950 degrees become 150.
  const auto spiral = static_cast<float>(std::fmod(GameTime() * kSpiralDegreesPerSecond, 360));
  object().SetRotation(LookRotation(step) * FromEuler({0, 0, spiral}));
}

void Ball::StartCatchIfNear(PassFlight& flight, float distance) {
  if (BallCatchCalled) return;
  // Turns the table's distance into the time the clip needs. A distance of 3 gives 0.2 seconds, so
  // a ball flying at 20 starts the clip once it is nearer than 4.
  const float reaching_seconds =
      StateMachineAIManager::ClipRow(*PreSelectedCatch).CatchData.DistanceCheck / kTableBallSpeed;
  if (distance >= reaching_seconds * flight.Speed()) return;
  // The clip starts in this very frame, and takes the ball after the flight has had its step.
  flight.MeetHandsIn(reaching_seconds - 2 * DeltaTime());
  Catcher().playerMovement_AI->CatchFun();
  BallCatchCalled = true;
}

// A Fumble is a catch at first: the catcher gets the ball, and OnPlayerTackled reports the loss
// when he goes down. Outcomes not named here move the ball to nobody, but the camera still
// changes.
void Ball::BallTargetReached() {
  using enum EventState;
  const EventState outcome = Outcome();
  if (outcome == Incomplete) {
    Drop();
  } else if (outcome == Complete || outcome == Fumble || outcome == FumbleReturn || IsInterception(outcome)) {
    Catcher().playerMovement_AI->setBallMyChild();
    (IsInterception(outcome) ? BallInterCepted : BallCatched).Raise();
  }
  CameraClass::_Inst->SetCameraAfterBallDropCaught();
}

void Ball::Drop() {
  // Has to come first, since it makes the body dynamic and clears the spin that the next line
  // sets. Of a level speed of 20, 3 is kept.
  Release(WithY(flight_velocity_, 0) * kDropSpeedKept);
  Body().angular_velocity = object().Right() * kDropTumble;
  Catcher().playerMovement_AI->StopMe();
  Body().AddForce(kUp * kDropForce);
  Match().PassIncomplete();
}

}  // namespace tevra
