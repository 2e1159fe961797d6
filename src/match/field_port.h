// What the match asks of the field. The field implements these ports and src/scenes plugs them in.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "frame/ports.h"
#include "frame/records/playbook.h"
#include "platform/scene/object.h"

namespace tevra {

/// The ball, the players and the cameras. A "player" is a child of one of the controller's two team parents.
class FieldPort {
 public:
  virtual ~FieldPort() = default;

  /// The ball object, which the match reads, shows and hides.
  virtual Ref<Object> BallObject() { return {}; }
  virtual void SetBallPos(Vec3 /*position*/) {}
  /// Takes the ball out of whatever holds it.
  virtual void UnparentBall() {}
  virtual void MakeBallKinematic() {}
  virtual void ClearBallSnaped() {}

  /// Moves the parents of both sides' 2D markers to the origin.
  virtual void ResetMarkerParents() {}
  virtual void InstantiatePlayerOnField(const PlayBooksData::PlayPlayerData& /*player*/) {}
  /// The offence's first centre.
  virtual Ref<Object> Center() { return {}; }
  /// Holds the offence's 2D markers, in the order of its players.
  virtual Ref<Object> OffenceMarkerParent() { return {}; }
  /// Aligns the offence to the ball, and then the defence.
  virtual void AlignTeams() {}
  /// Empties the registry's lists and destroys the 2D markers. The match destroys the players themselves.
  virtual void ClearPlayerRegistry() {}

  virtual void SetPause(Object& /*player*/, bool /*paused*/) {}
  virtual void PlayIdle(Object& /*player*/) {}
  /// These two get back the animation drivers that the field left in CStateMachine and QBStateMachine.
  virtual void PlayBallDropAnimation(Component& /*centre*/) {}
  virtual void PlayCatchPoseAnimation(Component& /*quarterback*/) {}
  virtual void QBThrowBall() {}
  virtual void PlayQBWaitForSackAnimation(std::string_view /*clip*/) {}
  /// The defenders who are in a block with anyone but the centre.
  virtual std::vector<Ref<Object>> BlockedDefenders() { return {}; }
  /// The defender nearest to the quarterback.
  virtual Ref<Object> NearestRusher() { return {}; }
  virtual void SackQB(Object& /*defender*/) {}

  virtual void SetCameraOnStart() {}
  virtual void SetCameraToHelmetView() {}
  virtual void SetCameraAfterPlayerTacked() {}
  /// Takes the camera's look target off the quarterback, who is about to be destroyed.
  virtual void DetachCameraTarget() {}
  /// Picks the camera of the stadium's big screen.
  virtual void SetScreenCamera() {}
};

enum class CutScene { Intro, KickOff, KickOffHalfTime, KickOffReturn, Punt, GoalKick };

class CutScenePort {
 public:
  virtual ~CutScenePort() = default;

  /// Replaces the running cut-scene. `on_complete` runs at its end, and may itself start the next one.
  virtual void Play(CutScene /*scene*/, Vec3 /*at*/, std::function<void()> on_complete) { on_complete(); }
  /// The height at which the cut-scene's template stands.
  virtual float HeightOf(CutScene /*scene*/) const { return 0; }
  /// Removes the running cut-scene, whose completion then never runs.
  virtual void OffAll() {}
  virtual void StopTimeLinePlayer() {}
  /// Dresses the running cut-scene's offence as the opponent, or as the user's team.
  virtual void ChangeAiToOffence(bool /*isOpponent*/) {}
};

}  // namespace tevra
