// Another way to make a catch, by pulling the hands to the ball. The match does not use it.
#pragma once

#include "field/rig/player_rig.h"

namespace tevra {

class PlaysManager : public Component {
 public:
  static inline Ref<PlaysManager> instance;

  /// How far above the ball's destination the hands meet it.
  float yDisplacement = 0.5f;

 private:
  void OnCreate() override {
    if (!instance) instance = this;
  }
};

/// Pulls a figure's hands and gaze toward target objects. It sits beside the animator.
class IKControl : public Component {
 public:
  Ref<Animator> animator;
  bool ikActive = false;
  Ref<Object> rightHandObj, leftHandObj;
  /// While set, he looks at his right hand's target.
  Ref<Object> lookObj;
  Ref<Object> rightElbow, rightWrist, leftElbow, leftWrist;
  float XRightRotationOffset = 0;
  float XLeftRotationOffset = 0;

  /// Brings both targets to the destination in that many seconds.
  Routine MoveIKToCatchBall(float time, Vec3 destination, Ref<RigidBody> ball);

 private:
  void OnStart() override;
  void LateUpdate() override;
};

/// Gets a receiver to the ball's destination on time by scaling the speed of his run.
class RunningCatchReceiver : public Component {
 public:
  /// Yards a second that the run covers as it was made.
  float runningAnimationSpeed = 5.36f;
  Ref<Collider> destinationTrigger;
  Ref<Object> catchCollider;
  bool goToDestination = false;
  Vec3 destination;
  float timeToCover = 1;
  /// He turns for `rotationTime` seconds in all, over every run that he makes.
  float rotationTimer = 0;
  float rotationTime = 3;
  Ref<State_Machine_AI> _State_Machine_AI;
  Ref<PlayerMovement_AI> playerMovement_;

  void GoToDestination(float time);
  void GoToDestination();

 private:
  void OnStart() override;
  void RunIn(float time);
  Routine TurnToDestination();
};

}  // namespace tevra
