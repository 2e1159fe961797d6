#pragma once

#include "match/field_port.h"

namespace tevra {

/// Hands the match's requests to the scene's TimeLinehandler.
class FieldCutScenes : public CutScenePort {
 public:
  void Play(CutScene scene, Vec3 at, std::function<void()> on_complete) override;
  void OffAll() override;
  void StopTimeLinePlayer() override;
  void ChangeAiToOffence(bool isOpponent) override;
};

}  // namespace tevra
