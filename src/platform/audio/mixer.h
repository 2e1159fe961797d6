#pragma once

#include <map>
#include <string>

#include "platform/scene/engine.h"

namespace tevra::platform {

/// A gain for each group of sources. A group that is not named has gain 1.
struct MixerSnapshot {
  std::map<std::string, float> gains;

  /// Fades from the present mix, in seconds that ignore the time scale. The last transition started wins.
  void TransitionTo(float seconds) const;
};

/// Holds the present gains. A new scene starts with all of them at 1.
class Mixer : public EngineService {
 public:
  float Gain(const std::string& group) const;
  void Transition(const MixerSnapshot& target, float seconds);

 private:
  void SceneChanged() override;

  MixerSnapshot from_;
  MixerSnapshot to_;
  double start_ = 0;
  double seconds_ = 0;
};

}  // namespace tevra::platform
