#pragma once

#include <functional>

#include "field/looks/extra_outfitter.h"
#include "platform/scene/scenes.h"

namespace tevra {

/// Lists a cut-scene's players by side. It sits on the cut-scene's root.
class TimeLinePlayerRef : public Component {
 public:
  std::vector<Ref<Object>> OffenceTeam;
  std::vector<Ref<Object>> DefenceTeam;
};

/// Spawns one cut-scene at a time, and calls back when it ends. A cut-scene brings its own ball, so the
/// match's is hidden until it is kicked or the scene is removed.
///
/// Each cut-scene hands back once: a second completion signal is ignored, and one whose timeline runs out
/// without a completion signal completes then, so that the match never waits for it.
class TimeLinehandler : public Component {
 public:
  using Action = std::function<void()>;

  static inline Ref<TimeLinehandler> Instance;

  void PlayIntro(Action on_complete, Vec3 at);
  void PlayKickOff(Action on_complete, Vec3 at);
  void PlayKickOffHalfTime(Action on_complete, Vec3 at);
  void PlayKickOffReturn(Action on_complete, Vec3 at) { Play(KickOFfReturn, std::move(on_complete), at); }
  void PlayPunt(Action on_complete, Vec3 at) { Play(Punt, std::move(on_complete), at); }
  void PlayGoalKick(Action on_complete, Vec3 at) { Play(GoalKick, std::move(on_complete), at); }
  void PlayPuntReturn(Action on_complete, Vec3 at) { Play(PuntReturn, std::move(on_complete), at); }
  void PlayPuntReturnIncomplete(Action on_complete, Vec3 at) {
    Play(PuntReturnIncomplete, std::move(on_complete), at);
  }

  void OffAll();
  void CallComplete();
  /// Dresses the running cut-scene's offence as the opponent and its defence as the user's team, or the
  /// reverse.
  void ChangeAiToOffence(bool isOpponent);
  /// A cut-scene keeps its own time, so there is nothing to stop here.
  void StopTimeLinePlayer() {}

  Template Into, KickOFf, KickOffHalftimePD, KickOFfReturn, Punt, PuntReturn, PuntReturnIncomplete, GoalKick;
  Ref<Object> TimeLineParent;
  Action CurrentAction;

 private:
  void OnCreate() override;
  void Update() override;
  void Play(const Template& scene, Action on_complete, Vec3 at, float parent_yaw = 0);

  Ref<Object> running_;
  /// The running cut-scene has called back.
  bool completed_ = false;
};

}  // namespace tevra
