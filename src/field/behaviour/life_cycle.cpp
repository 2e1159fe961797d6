// The events that a player hears, the start of a play, and its end.
#include "field/ball/ball.h"
#include "field/placement/positioner.h"
#include "field/rig/player_parts.h"

namespace tevra {
namespace {

// Beyond this x a runner bends back toward the middle, heading for one of these yaws.
constexpr float kTurnInBeyond = 18;
// The same as 34 to the left of straight upfield.
constexpr float kLeftTurnYaw = 326;
constexpr float kRightTurnYaw = 50;

// A rusher who gets this near the quarterback's depth turns on him.
constexpr float kPocketDepth = 4;
constexpr float kAtQuarterback = 1;
constexpr float kRushTurnRate = 100;

}  // namespace

CollisionDetectionScript& PlayerMovement_AI::Contacts() const { return *Rig().collisionDetectionScript; }

void PlayerMovement_AI::OnCreate() {
  MyStateMachine = object().Get<State_Machine_AI>();
  NavMeshMovementAi = object().Get<NavMeshMovement>();
}

void PlayerMovement_AI::OnEnable() {
  using Self = PlayerMovement_AI;
  Listen(GameController::PlayStartEvent, &Self::OnPlayStart);
  // Both events lead to the same start, and the second may come without a GameController, which
  // OnPlayStart allows for.
  Listen(PlayerPostioner::AnimatePlayAction, &Self::OnPlayStart);
  Listen(ON_Ball_Drop, &Self::OnQBDropBack);
  Listen(GameController::GamePaused, &Self::GamePaused);
  // The end of the pause is what sends free players wandering, covering or chasing.
  Listen(GameController::GameResumed, &Self::PlayerCompletedPath);
  Listen(GameController::SackingQB, &Self::SackingQB);
  Listen(Ball::BallThrowed, &Self::OnBallThrowed);
  Listen(Ball::BallCatched, &Self::OnBallCaught);
  Listen(Ball::BallInterCepted, &Self::OnBallIntercepted);
  Listen(GameController::TacklingPlayer, &Self::PlayerBeingTackled);
  Listen(CollisionDetectionScript::BallCarrierTackled, &Self::OnBallCarrierTackled);
  Listen(QBSacked, &Self::StopMe);
  Listen(GameController::IncompletePass, &Self::StopMe);
  Listen(GameController::TouchDownDone, &Self::OnTouchDown);
}

void PlayerMovement_AI::OnDestroy() {
  // TurnToPoint makes this helper and normally removes it, but the turn may have been cut short.
  if (GO) GO->Destroy();
}

void PlayerMovement_AI::OnMessage(std::string_view name, float value) {
  using Self = PlayerMovement_AI;
  // Only plain methods without a value fit in this table. The routines below it have to go through
  // Start, and the animation speed needs the value.
  static constexpr std::pair<std::string_view, void (Self::*)()> kClipEvents[] = {
      {"SetChildCenter", &Self::SetChildCenter},
      {"HandOffRecieved", &Self::HandOffRecieved},
      {"BrokeBlock", &Self::BrokeBlock},
      {"StartMoveBlockOffence", &Self::StartMoveBlockOffence},
      {"SetMeAsBallInterSepter", &Self::SetMeAsBallInterSepter},
      {"AfterCatchFinish", &Self::AfterCatchFinish},
      {"MotionAfterCatch", &Self::MotionAfterCatch},
      {"OnBallReceive", &Self::OnBallReceive},
      {"OnRootmotion", &Self::OnRootmotion},
  };
  for (const auto& [event, handler] : kClipEvents) {
    if (name == event) (this->*handler)();
  }
  if (name == "ChangeAnimationSpeed") Animation().speed = value;
  if (name == "WaitForBall") Start(WaitForBall());
  if (name == "TurnToPoint") Start(TurnToPoint());
}

bool PlayerMovement_AI::IsFree() const {
  return !IsQuarterback() && !Contacts().isPlayingBlock && !Contacts().isSackingQB;
}

void PlayerMovement_AI::OnPlayStart() {
  // DecideNearestTarget compares against this before it has found anyone, so it must be set before
  // the first search.
  leastDistancePlayer = FindObject("FakePlayer");
  if (IsQuarterback() && GameController::Instance) Match().QBStateMachine = MyStateMachine;
  MyStateMachine->PlayStanceAnimation();
  if (MyRole == TeamPlayers::DB) Animation().SetTrigger(IsManCoverage() ? "Man" : "Zone");
  // The routines below read the match, so without one he only takes his stance.
  if (!GameController::Instance) return;
  Start(CheckPlayerPosition());
  if (IsDefender()) Start(CheckIFPlayerRunnigPassQB());
}

Routine PlayerMovement_AI::CheckPlayerPosition() {
  // Once set, these stay set: a runner who has passed x 18 keeps bending inward even after he is
  // back inside it.
  bool turn_left = false;
  bool turn_right = false;
  const auto turn = [this](float yaw) {
    // A defender takes the new yaw at once. The others close a share of the gap each frame, about
    // a sixtieth at 60 frames a second.
    object().SetYaw(IsDefender() ? yaw : LerpAngle(object().LocalAngles().y, yaw, DeltaTime()));
  };
  while (!GameController::HasBallThrown) {
    turn_left |= Position().x > kTurnInBeyond;
    turn_right |= Position().x < -kTurnInBeyond;
    // Once his agent has him, it keeps him on the field and decides where he faces.
    if (MyRole != TeamPlayers::DB && Match().BallSnapped && Animation().root_motion) {
      if (turn_left) turn(kLeftTurnYaw);
      if (turn_right) turn(kRightTurnYaw);
    }
    co_await NextLiveFrame();
  }
}

Routine PlayerMovement_AI::CheckIFPlayerRunnigPassQB() {
  // Has to be tested before spot is called, because front may not be used on an empty list.
  const auto pass_is_due = [] {
    return !PlayerManager::Instance->QB.empty() && !GameController::HasBallThrown;
  };
  const auto spot = [] { return PlayerManager::Instance->QB.front()->Position(); };

  while (pass_is_due() && Position().z > spot().z + kPocketDepth) co_await NextLiveFrame();
  LogInfo("passed qb check{}", NameOf(MyRole));
  while (pass_is_due() && Distance(Position(), spot()) > kAtQuarterback) {
    Contacts().AimProbe(spot());
    // Only while the clips carry him. Flattening the direction keeps him upright when the two
    // stand at different heights.
    if (Animation().root_motion) {
      const Quat facing = LookRotation(WithY(spot() - Position(), 0));
      object().SetRotation(RotateTowards(object().Rotation(), facing, kRushTurnRate * DeltaTime()));
    }
    co_await NextLiveFrame();
  }
}

void PlayerMovement_AI::GamePaused() {
  // Makes the next wander start from where he stands then.
  PlayerClone = {};
  StopBackpedal();
}

void PlayerMovement_AI::StartBackpedal() {
  Animation().SetTrigger(NewAnimationTrigger::StartShuffelTrigger);
  IsMovingBack = true;
}

void PlayerMovement_AI::StopBackpedal() {
  Animation().SetTrigger(NewAnimationTrigger::StopShuffelTrigger);
  IsMovingBack = false;
}

void PlayerMovement_AI::DropAssignment() {
  // The loops that watch these flags end at their next check. Runs already started go on, so
  // callers that want those ended too call StopRoutines as well.
  Wander = false;
  CoverTargetBool = false;
  StopBackpedal();
}

void PlayerMovement_AI::StopMe() {
  DropAssignment();
  StopRoutines();
  if (!Contacts().isPlayingBlock && !IsQuarterback()) {
    // From here OffRootMotion does nothing, so a later event cannot hand him back to his agent.
    // The quarterback and players in a block skip this and keep their clips.
    CanChange = false;
    MyStateMachine->RunToStop();
  }
  Match().EndZoneLeft->SetActive(false);
  Match().EndZoneRight->SetActive(false);
  Rig().player->StopPlayer();
}

// Player::StopPlayer slows him down. This keeps him from being sent after the scorer again.
void PlayerMovement_AI::OnTouchDown() {
  DropAssignment();
  StopRoutines();
  CanChange = false;
}

void PlayerMovement_AI::OffRootMotion() {
  if (!CanChange || Contacts().isPlayingTackle) return;
  // The exchange tells whether the clips had him until now. Only at that change is the agent given
  // the speed of his stride, so repeated calls do not disturb a run under way.
  const bool was_carried = std::exchange(Animation().root_motion, false);
  if (was_carried && IsFree()) NavMeshMovementAi->CarryOn(Rig().stride->Velocity());
}

void PlayerMovement_AI::OnRootmotion() { Animation().root_motion = true; }

void PlayerMovement_AI::WalkAfterOver() {
  if (Match().isTouchDown && Ball::_instance->Carrier == &Rig()) Animation().SetTrigger("Celebrate");
  if (IsQuarterback() || Rig().player->AmIBallCarrier || Contacts().isPlayingBlock) return;
  // If he is already in that state, the clip is not started over.
  if (MyStateMachine->CurrentTrigger != NewAnimationTrigger::MoveIdelTrigger)
    MyStateMachine->PlayRunAnimation(0);
  MyStateMachine->SetPlayerSpeed(kWalkPace, 0);
  // Has no CanChange check, so it also works on a player whom StopMe has stopped.
  OnRootmotion();
}

}  // namespace tevra
