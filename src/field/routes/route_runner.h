#pragma once

#include <vector>

#include "field/behaviour/sectors.h"
#include "field/rig/player_rig.h"

namespace tevra {

/// Steers a player along his path from the snap to the throw, and along his creep before it. It only turns
/// him: his clips do the moving. The targets are the handles of his marker.
///
/// A curve is drawn by two invisible guides that carry this component too. The leader glides from the second
/// handle to the third, the follower starts at the first and chases it, and the player runs after the
/// follower.
class AnimatePlay3dView : public PlayerPart {
 public:
  bool Isplayer = false;  ///< False on a guide.
  PathType pathType = PathType::EMPTY;
  std::vector<Ref<Object>> AllTargetPos;
  std::vector<Ref<Object>> CreepMovementPos;
  std::vector<Vec3> CurveLIstPoints;
  Ref<Object> StartPos;  ///< A guide's first handle.
  Ref<Object> EndTarget;
  Vec3 Destination;
  const float timeToTravel = 6;  ///< A guide's speed.
  int PosListIndex = 0;

  float myAngleBeforCreep = 0;
  Ref<Object> CreepTarget;
  int CreepListIndex = 0;

  // Empty on a guide.
  Ref<State_Machine_AI> MyStateMachine;
  Ref<PlayerMovement_AI> MyMovementAi;
  Ref<NavMeshMovement> NavMeshMovementAi;
  Ref<Animator> MyAnimator;

  // route_runner.cpp
  void OnAnimatePlay();
  Direction CheckDirection(Vec3 point);
  Direction CheckObjectDirection(Vec3 point);
  void PlayBlock();
  Routine MovementForStraight();
  Routine MovementForCurve();

  // creep.cpp
  void PlayCreepMovement();
  Routine PlayCreep();
  /// Fades the animator's last layer, which holds a defender's stance, to a weight.
  Routine SlowLayer(float weight);
  void OnCreepComplete();
  Routine Turnplayer();

 private:
  void OnEnable() override;
  void OnStart() override;
  bool IsDeepDefender() const;
  void StartStraightPath();
  /// Starts a backpedal if the coverage calls for one. False when that, or his man, replaces the route.
  bool TakeUpCoverage();
  void SteerToward(Vec3 goal);
  Routine GlideAsGuide();
  Routine HoldAtEndLine();
  Routine CreepWhenDue();
  /// Sets the creep's blend, and gives the yaw from the way that he goes to the way that he faces.
  float ShowCreepToward(Vec3 goal);

  RoutineHandle layer_fade_;
};

}  // namespace tevra
