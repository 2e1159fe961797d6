#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace tevra::platform {

/// A scripted stretch of game time: objects that move along keys, and things that happen at set moments.
/// It plays by itself from its start, and ends after its last key or cue.
class Timeline : public Component {
 public:
  /// Moves the object relative to its parent.
  void AddTrack(Ref<Object> object, Track track);
  /// Called with the time in every frame from `from` to `to`, the last time with exactly `to`.
  void AddCurve(float from, float to, std::function<void(float)> apply);
  void AddCue(float time, std::function<void()> cue);
  /// Sends a message to the components of this object.
  void AddSignal(float time, std::string name);

  /// From the beginning.
  void Play();
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  float Time() const { return time_; }

 private:
  struct Curve {
    float from, to;
    std::function<void(float)> apply;
  };
  struct Cue {
    float time;
    std::function<void()> call;
  };

  void OnStart() override { Advance(0); }
  void Update() override { Advance(DeltaTime()); }
  void Advance(float seconds);

  std::vector<Curve> curves_;
  std::vector<Cue> cues_;
  size_t next_cue_ = 0;
  float length_ = 0;
  float time_ = 0;
  bool playing_ = true;
};

}  // namespace tevra::platform
