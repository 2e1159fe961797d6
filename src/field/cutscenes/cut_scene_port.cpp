/*
 * Passes the match's cut-scene requests on to the one TimeLinehandler, which spawns the scene and
 * keeps the callback until that scene completes. Nothing is stored here, so the handler's Instance
 * must be set before the first call.
 */
#include "field/cutscenes/cut_scene_port.h"

#include "field/cutscenes/spawner.h"

namespace tevra {

void FieldCutScenes::Play(CutScene scene, Vec3 at, std::function<void()> on_complete) {
  TimeLinehandler& spawner = *TimeLinehandler::Instance;
  switch (scene) {
    case CutScene::Intro: return spawner.PlayIntro(std::move(on_complete), at);
    case CutScene::KickOff: return spawner.PlayKickOff(std::move(on_complete), at);
    case CutScene::KickOffHalfTime: return spawner.PlayKickOffHalfTime(std::move(on_complete), at);
    case CutScene::KickOffReturn: return spawner.PlayKickOffReturn(std::move(on_complete), at);
    case CutScene::Punt: return spawner.PlayPunt(std::move(on_complete), at);
    case CutScene::GoalKick: return spawner.PlayGoalKick(std::move(on_complete), at);
  }
}

void FieldCutScenes::OffAll() { TimeLinehandler::Instance->OffAll(); }

void FieldCutScenes::StopTimeLinePlayer() { TimeLinehandler::Instance->StopTimeLinePlayer(); }

// Needs a scene that Play has started and OffAll has not removed, as the handler dresses that
// scene's cast.
void FieldCutScenes::ChangeAiToOffence(bool isOpponent) {
  TimeLinehandler::Instance->ChangeAiToOffence(isOpponent);
}

}  // namespace tevra
