#pragma once

#include "field/play_context.h"
#include "platform/render/camera.h"

namespace tevra {

/// The shots of a play. In each pair x is the height of the point that the camera follows, and y its distance
/// from the ball.
struct CameraPresets {
  Vec2 InitialPosition;
  Vec2 CaughtBall;
  Vec2 PlayerTackeld;
  Vec2 Fumble;
  Vec2 BallThrown_helmetView;
  Vec2 CaughtBall_helmetView;
  Vec2 PlayerTackeld_helmetView;
  Vec2 Fumble_helmetView;
  float FollowSpeedMultiplier = 1;  ///< The top speed of following.
};

/// The camera that shows each play, and the swipe that snaps the ball. From the press box it stays where it
/// is, pans and zooms. In the helmet view it looks out of the quarterback's helmet, and from the snap on
/// chases the ball. It moves its object's parent, the rig.
class CameraClass : public Component, public CameraPresets {
 public:
  static inline Ref<CameraClass> _Inst;
  static inline Event<> BallSnaped;

  Ref<Object> BallTransform;
  /// Goes where the rig should be and looks where it should look. The rig eases after it.
  Ref<Object> TempTransform;
  Ref<Object> ControllerParent;
  Ref<Component> BoxViewToggle;

  float CameraHeight = 0;
  float CameraDistance = 0;
  bool isBoxView = false;
  bool FollowCamera = false;
  bool CameraInHelmet = false;
  bool Adjust = true;      ///< False while the user's drag turns the camera.
  float AngleYOffset = 0;  ///< How far he has turned it.
  float AngleXOffset = 0;
  float negativeY = 0;                     ///< How far below the ball the press box aims.
  Vec3 IniCameraAngle{-23.8f, 10, -7.8f};  ///< Where the press box is.

  // Following and zooming start slowly after every change of shot.
  float followSpeedMultiplier = 0;
  float floatSpeedMultiplier = 1;  ///< Seconds in which the speed of following grows by 1.
  float tempMultiplier = 1;        ///< The zoom's share of its top speed.
  Vec3 Temp_Vec;

  // The shots, in the order of a play. shots.cpp
  void SetCameraOnStart();
  void SetCameraToBoxView_Initial();
  void SetCameraToHelmetView();
  void SetCameraAfterBallSnaped();
  /// The pass, or in the helmet view everything from the snap on.
  void SetCameraToBoxView();
  void SetCameraAfterBallDropCaught();
  void SetCameraAfterPlayerTacked();
  void ResetMyValues() { SetCameraOnStart(); }

  /// What the zoom measures to: the nearest holder of the ball with "Player" in its name, or else the ball.
  Object& BallTransForm();

 private:
  Object& RigObject() const { return *object().Parent(); }

  // shots.cpp
  void Frame(Vec2 preset);
  /// The same, and the chase stays in front of the goal posts behind the offence.
  void FrameClose(Vec2 preset);
  void EaseInAgain();
  /// From `level` with the ball beside the camera to `far_off` with the ball a long way up or down the field.
  float ByDistanceToBall(float level, float far_off) const;
  Routine StickCamera();

  // play_camera.cpp
  void OnCreate() override;
  void OnEnable() override { Listen(GameController::ResetValues, &CameraClass::ResetMyValues); }
  void Update() override;
  void Follow();
  void ZoomFromBox(float distance);
  float ChaseDistance(float ball_z) const;
  void ChaseBall(Vec3 target, float distance);
  void TurnRig();
  void ForCameraLook();
  void ForSnapBall();

  Ref<Camera> lens_;
  Ref<Object> PlayerTransForm;
  RoutineHandle in_helmet_;
  bool close_shot_ = false;
  /// The pointer's x in the last frame of a drag, and its y at the press.
  float PosYFloat = 0;
  float PosXFloat = 0;
};

/// Trails another object at the distance from it at which it began.
class FollowBall : public Component {
 public:
  Ref<Object> player;
  Vec3 offset;

 private:
  void OnStart() override { offset = object().Position() - player->Position(); }
  void LateUpdate() override;
};

}  // namespace tevra
