#pragma once

#include <string>

#include "field/play_context.h"
#include "platform/physics/collider.h"

namespace tevra {

class AllPlayerScriptRef;
class PassFlight;

/// The pass that is in the air, or was last.
struct TrajectoryDetails {
  Vec3 initialPosition;
  Ref<Object> finalTransform;  ///< The catcher's hands, which move with him.
  float intitalAngleRadians = 0;
  float fakeGravityValue = 0;  ///< The ball's present speed.
};

/// The one ball of a match. It flies a pass and settles it as the outcome says.
class Ball : public Component {
 public:
  static inline Ref<Ball> _instance;

  static inline Event<> BallThrowed;
  static inline Event<> BallCatched;
  static inline Event<> BallInterCepted;

  /// The catch clip of the present pass, by its trigger and by its number.
  static inline RunStatic<std::string> PreSelectedCatch;
  static inline RunStatic<float> PreSelectedCatchFloat;

  Ref<Object> _Ball;
  /// Whoever held it last.
  Ref<AllPlayerScriptRef> Carrier;
  bool IsBallSnaped = false;
  bool BallCatchCalled = false;  ///< The catcher's clip has been started.
  bool BallCaught = false;       ///< The clip has taken the ball, which ends the flight.

  float projectileAngle = 0;  ///< Degrees.
  float fakeGravity = 0;      ///< The speed of a pass.
  float smartTrajectorySens = 0;
  TrajectoryDetails currentTrajectoryDetails;
  TrajectoryDetails* tD = nullptr;

  RigidBody& Body() const { return *object().Get<RigidBody>(); }

  bool IsPassInAir() const { return flight_.IsRunning(); }

  void SetBallParent(Object& ParentTransForm, Object& PlayerTransForm);
  /// Also ends a pass that is still in the air.
  void UnparentMe();
  /// Lays it there, at rest.
  void SetBallPos(Vec3 Pos);
  /// Hides its looks alone: it goes on listening to the match.
  void SetVisible(bool visible);
  bool IsVisible() const { return object().Child(0).IsActiveInScene(); }
  /// Lets it fall with this velocity and no spin.
  void Release(Vec3 velocity);

  void ShootBall();
  TrajectoryDetails& ThrowDaBallPositive(float angle, float speed, Object& TargetTransform);
  void BallTargetReached();

  void ResetMyValues() { BallCatchCalled = false; }
  void OnPlayerTackled();

 private:
  void OnCreate() override;
  void OnEnable() override;
  Routine TrajectoryForCatch();
  void FlyTo(Vec3 point);
  void StartCatchIfNear(PassFlight& flight, float distance);
  void Drop();

  RoutineHandle flight_;
  Vec3 flight_velocity_;
};

}  // namespace tevra
