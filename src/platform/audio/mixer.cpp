/*
 * Fades group gains from one snapshot to another by real time. A gain is worked out when it is
 * asked for, so nothing has to run in each frame.
 */
#include "platform/audio/mixer.h"

#include <cmath>

namespace tevra::platform {
namespace {

float GainIn(const MixerSnapshot& snapshot, const std::string& group) {
  const auto found = snapshot.gains.find(group);
  return found == snapshot.gains.end() ? 1.0f : found->second;
}

}  // namespace

void MixerSnapshot::TransitionTo(float seconds) const { Service<Mixer>().Transition(*this, seconds); }

float Mixer::Gain(const std::string& group) const {
  // A fade of 0 seconds is at its target at once, without a division.
  const double share = seconds_ > 0 ? std::min(1.0, (RealTime() - start_) / seconds_) : 1.0;
  return std::lerp(GainIn(from_, group), GainIn(to_, group), static_cast<float>(share));
}

void Mixer::Transition(const MixerSnapshot& target, float seconds) {
  MixerSnapshot present;
  // Gain() reads both snapshots, so the present mix is gathered before they are replaced. A group
  // halfway from 0.2 to 1 starts the new fade at 0.6, without a jump.
  for (const MixerSnapshot* snapshot : {&from_, &to_}) {
    for (const auto& [group, gain] : snapshot->gains) present.gains[group] = Gain(group);
  }
  from_ = std::move(present);
  to_ = target;
  start_ = RealTime();
  seconds_ = seconds;
}

void Mixer::SceneChanged() { from_ = to_ = {}; }

}  // namespace tevra::platform
