/*
 * Runs the cut-scenes one at a time under a common parent and reports the end of each to the
 * match. Every public Play method ends in the private Play, which clears the last scene, spawns
 * the new one and stores its callback. CallComplete then runs that callback, reached by a signal
 * or by Update once the timeline has stopped. A completed scene stays in place until OffAll or the
 * next Play.
 */
#include "field/cutscenes/spawner.h"

#include "field/ball/ball.h"
#include "match/game_controller.h"
#include "platform/animation/timeline.h"

namespace tevra {
namespace {

constexpr float kKickOffParentYaw = 180;

void Dress(const std::vector<Ref<Object>>& side, bool as_opponent) {
  for (const Ref<Object>& player : side) {
    PlayerMaterialScript& outfitter = *player->Get<PlayerMaterialScript>();
    outfitter.IsOpponent = as_opponent;
    outfitter.SetMaterials();
  }
}

}  // namespace

void TimeLinehandler::OnCreate() {
  if (!Instance) Instance = this;
}

void TimeLinehandler::PlayIntro(Action on_complete, Vec3 at) {
  GameController::IsKickOffStarted = false;
  Play(Into, std::move(on_complete), at);
}

void TimeLinehandler::PlayKickOff(Action on_complete, Vec3 at) {
  Play(KickOFf, std::move(on_complete), at, kKickOffParentYaw);
  GameController::IsKickOffStarted = true;
}

void TimeLinehandler::PlayKickOffHalfTime(Action on_complete, Vec3 at) {
  Play(KickOffHalftimePD, std::move(on_complete), at);
  GameController::IsKickOffStarted = true;
}

void TimeLinehandler::Play(const Template& scene, Action on_complete, Vec3 at, float parent_yaw) {
  // Goes first, because it also resets the parent's rotation and may show the match's ball, both
  // of which are set anew below.
  OffAll();
  TimeLineParent->SetRotation(FromYaw(parent_yaw));
  Ball::_instance->SetVisible(false);
  running_ = Instantiate(scene, {}, {.position = at});
  // Keeping the world pose leaves the scene at its spot even under a parent turned by 180 degrees.
  running_->SetParent(TimeLineParent, Keep::WorldPose);
  CurrentAction = std::move(on_complete);
  completed_ = false;
}

void TimeLinehandler::Update() {
  if (!running_ || completed_) return;
  const Ref<Timeline> timeline = running_->Get<Timeline>();
  if (!timeline || timeline->IsPlaying()) return;
  LogError("The cut-scene {} ended without handing back", running_->name);
  CallComplete();
}

void TimeLinehandler::OffAll() {
  if (running_) {
    // It lingers to the end of the frame, and must not film or signal meanwhile.
    running_->SetActive(false);
    Ball::_instance->SetVisible(true);
  }
  running_ = {};
  TimeLineParent->SetRotation({});
  TimeLineParent->DestroyChildren();
}

void TimeLinehandler::CallComplete() {
  // Set before the callback runs: if that starts another scene, Play clears the flag for it, and
  // setting it afterwards would mark the new scene as completed.
  if (std::exchange(completed_, true)) {
    LogError("The cut-scene {} handed back again", running_ ? running_->name : "");
    return;
  }
  // The callback may ask for the next cut-scene, which replaces it while it runs.
  if (const Action action = CurrentAction) action();
}

void TimeLinehandler::ChangeAiToOffence(bool isOpponent) {
  const TimeLinePlayerRef& cast = *running_->Get<TimeLinePlayerRef>();
  Dress(cast.OffenceTeam, isOpponent);
  Dress(cast.DefenceTeam, !isOpponent);
}

}  // namespace tevra
