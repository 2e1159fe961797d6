#pragma once

#include "platform/scene/object.h"

namespace tevra {

/// Answers the signals of the timeline on its cut-scene.
class TimelineEventsScript : public Component {
 public:
  void GoalKickEvent();
  void PuntKickEvent();
  void CompleteTimelineCall();
  void ShowHighLight();

  /// Where the match's ball is put for the kick.
  Ref<Object> GoalKickPos;
  Ref<Object> PuntKickPos;

 private:
  void OnMessage(std::string_view name, float value) override;
};

}  // namespace tevra
