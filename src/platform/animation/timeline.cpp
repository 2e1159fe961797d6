/*
 * Runs time forward over a set of curves and a time-ordered list of cues, where tracks are wrapped
 * as curves and signals as cues. Adding either one stretches the length. Each advance applies the
 * curves that the step touches, then fires the cues that have come due, and playing ends once time
 * reaches the length.
 */
#include "platform/animation/timeline.h"

#include <algorithm>

#include "platform/scene/guard.h"

namespace tevra::platform {

void Timeline::AddTrack(Ref<Object> object, Track track) {
  float end = 0;
  for (const std::vector<float>* times : {&track.position.times, &track.rotation.times, &track.scale.times}) {
    if (!times->empty()) end = std::max(end, times->back());
  }
  AddCurve(0, end, [object, track = std::move(track)](float time) {
    Pose pose = object->LocalPose();
    track.Apply(time, pose);
    object->SetLocalPose(pose);
  });
}

void Timeline::AddCurve(float from, float to, std::function<void(float)> apply) {
  curves_.push_back({from, to, std::move(apply)});
  length_ = std::max(length_, to);
}

void Timeline::AddCue(float time, std::function<void()> cue) {
  // Inserting at the upper bound keeps the list sorted, and cues of equal time fire in the order
  // they were added.
  cues_.insert(std::ranges::upper_bound(cues_, time, {}, &Cue::time), {time, std::move(cue)});
  length_ = std::max(length_, time);
}

void Timeline::AddSignal(float time, std::string name) {
  AddCue(time, [this, name = std::move(name)] { object().Send(name); });
}

void Timeline::Play() {
  time_ = 0;
  next_cue_ = 0;
  playing_ = true;
}

void Timeline::Advance(float seconds) {
  if (!playing_ || object().IsDoomed()) return;
  const float before = std::exchange(time_, time_ + seconds);
  for (const Curve& curve : curves_) {
    // With `to` at 1, a step from 0.98 to 1.02 applies exactly 1, and the next step starts past
    // the end.
    if (time_ >= curve.from && before <= curve.to) curve.apply(std::min(time_, curve.to));
  }
  // A cue may call Stop() or Play(), so both the flag and the index are read afresh each round.
  while (playing_ && next_cue_ < cues_.size() && cues_[next_cue_].time <= time_) {
    Guarded(typeid(Timeline), cues_[next_cue_++].call);
  }
  if (time_ >= length_) playing_ = false;
}

}  // namespace tevra::platform
