#pragma once

#include "field/behaviour/sectors.h"
#include "field/rig/player_rig.h"

namespace tevra {

// Paces. See kYardsPerPace.
inline constexpr float kWalkPace = 1;
inline constexpr float kJogPace = 1.9f;
inline constexpr float kRunPace = 2.3f;
inline constexpr float kRoutePace = 2.5f;
inline constexpr float kSprintPace = 4;

/// Who a player is. Set by his template and by the positioner.
struct PlayerIdentity {
  EnumData::Team _MyTeam = EnumData::Team::OFFENSE;
  TeamPlayers MyRole = TeamPlayers::Empty;
  Ref<Object> myBallParent;  ///< Where in his hand the ball sits.
  Ref<Object> PlayerRightHand;
  Ref<Object> PlayerCatchPos;  ///< What a pass to him is aimed at.
  Ref<Object> Associated2dModel;

  bool IsDefender() const { return _MyTeam == EnumData::Team::DEFENSE; }
  bool IsQuarterback() const { return MyRole == TeamPlayers::QB; }
};

/// What he is doing. Players are made anew for every play, so none of it is ever reset.
struct PlayerActivity {
  float MovementSpeed = 0;  ///< His pace.
  bool IsIntercepter = false;
  bool AmISelected = false;  ///< He is one of the chasers.
  bool AmIBallIntended = false;
  bool HasFinalDestination = false;  ///< He is running with the ball, and nothing may redirect him.
  bool CanChange = true;             ///< False once he has been stopped: from then on the clips carry him.
  bool Wander = false;
  bool CoverTargetBool = false;
  bool IsMovingBack = false;  ///< He is backpedalling, and no blocker engages him.
  bool QBlookAT = false;
  bool BlockMoveBool = false;
  bool BlockMovePaused = false;
  Vec3 PlayerClone;  ///< Where his wander began; zero until it has.
  Ref<Object> leastDistancePlayer;
};

/// One player's behaviour: he reacts to the events of the play according to his role. Each group of methods
/// has a source file in this folder.
class PlayerMovement_AI : public PlayerPart, public PlayerIdentity, public PlayerActivity {
 public:
  /// The quarterback has the snapped ball.
  static inline Event<> ON_Ball_Drop;
  /// He is down.
  static inline Event<> QBSacked;

  Ref<State_Machine_AI> MyStateMachine;
  Ref<NavMeshMovement> NavMeshMovementAi;
  Ref<PlayerMovement_AI> QBClass;
  Ref<Object> GO;

  // life_cycle.cpp
  void OnPlayStart();
  /// Neither the quarterback, nor in a block, nor making the sack.
  bool IsFree() const;
  /// Ends his part in the play.
  void StopMe();
  void StopWandering() { Wander = false; }
  void StopCovering() { CoverTargetBool = false; }
  void StartBackpedal();
  void StopBackpedal();
  /// From now on his agent moves him, and not the clips.
  void OffRootMotion();
  void OnRootmotion();
  void WalkAfterOver();

  // quarterback.cpp
  void setBallMyChild();
  void SetChildCenter();
  void OnBallSnapEnd() { ON_Ball_Drop.Raise(); }
  void RotateQb() { Start(TurnToTarget()); }
  void GoToQBForTake() { Start(HandOff()); }
  void HandOffRecieved();

  // sack.cpp
  /// This defender sheds his blocker, if he has one, and brings the quarterback down.
  void SackQB();
  void BrokeBlock();

  // blocking.cpp
  /// Holds this defender at a point that moves with his blocker.
  void StartToMoveBlockDef(Object& stick_point) { Start(KeepPlayerStuck(stick_point)); }
  void StartMoveBlockOffence();
  void StopBlockTarget();

  // coverage.cpp
  /// The model of the nearest eligible receiver.
  Object& DecideNearestTarget();
  void CoverTarget(Object& target);
  void StartWandering();
  Direction CheckDirection(Vec3 point);
  Direction CheckObjectDirection(Vec3 point);

  // ball_reactions.cpp
  void WaitForCatch() { CoverTargetBool = false; }
  void CatchFun();
  void AfterCatchFinish();
  void MotionAfterCatch();
  void SetMeAsBallInterSepter();
  Routine WaitForBall();
  void OnBallReceive();

  // movement.cpp
  /// Sets his pace and shows the run.
  void RunAt(float pace);
  Routine RunToDestination(Vec3 point);
  Routine RunToDestination(Ref<Object> target);
  Routine JogToDestination(Vec3 point);
  Routine JogToDestination(Ref<Object> target);
  /// Only shows the jog: his agent goes on as it was.
  Routine JogToDestinationEndLess(Ref<Object> target);
  Routine RunToDestinationForTackle(Ref<Object> target);
  Routine TurnPlayer180(Direction direction, Vec3 point);
  /// Toward his own team's bench.
  Routine TurnToPoint();
  Routine TurnToTarget();

 private:
  Animator& Animation() const { return *Rig().animator; }
  CollisionDetectionScript& Contacts() const;
  /// Adds a note to the name of his root, for whoever reads the scene's object list.
  void Mark(std::string_view note) const { Rig().object().name += note; }

  // life_cycle.cpp
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnMessage(std::string_view name, float value) override;
  void GamePaused();
  void OnTouchDown();
  void DropAssignment();
  Routine CheckPlayerPosition();
  Routine CheckIFPlayerRunnigPassQB();

  // quarterback.cpp
  void OnQBDropBack();
  void DropBack();
  Routine HandOff();

  // sack.cpp
  void SackingQB();
  Routine StartToSack();
  Routine BringDownQuarterback();

  // blocking.cpp
  Routine KeepPlayerStuck(Ref<Object> stick_point);
  Routine MovePlayerBack();

  // coverage.cpp
  void PlayerCompletedPath();
  void OnBallThrowed();
  void ChaseReceiver();
  Routine _CoverTarget(Ref<Object> target);
  Routine RandomNavSphereCo(std::function<void(Vec3)> chosen);
  Routine wandering(Vec3 point);
  Routine SetRandomPlayerToFollow();

  // ball_reactions.cpp
  void OnBallCaught();
  void OnBallIntercepted();
  void PlayerBeingTackled();
  void OnBallCarrierTackled();

  // movement.cpp
  bool MayBeSent() const;
  bool HasArrived(Vec3 point) const;
  float ChaserSpread() const;

  RoutineHandle retreat_;
};

}  // namespace tevra
