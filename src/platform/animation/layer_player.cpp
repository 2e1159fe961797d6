/*
 * Plays one layer of a controller as a stack of states, the last being the current one and those
 * below it fading out. In a step, TakeTransition may push a state, then Advance moves all of them
 * on, gathers their weighted clips and returns root travel and events. Apply later samples those
 * same clips for one node at a time. The bottom state is always at full fade, which lets the
 * others be laid over it in order.
 */
#include "platform/animation/layer_player.h"

#include <algorithm>

namespace tevra::platform {
namespace {

// A clip with a single key at 0 has no length, and progress is divided by length.
constexpr float kShortestClipSeconds = 1e-3f;
constexpr size_t kMostFadingStates = 4;

Pose Mix(const Pose& from, const Pose& to, float t) {
  if (t >= 1) return to;
  return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
          Lerp(from.scale, to.scale, t)};
}

float ClipTime(const Clip& clip, float progress) {
  // Progress 2.25 of a looping clip is a quarter of its length; a clip that does not loop holds
  // its end.
  return clip.length * (clip.loop ? progress - std::floor(progress) : std::min(progress, 1.0f));
}

/// Calls `visit` with the start and end times of each stretch of the clip between two amounts of progress.
template <class Visit>
void ForEachStretch(const Clip& clip, float from, float to, Visit visit) {
  // A loop from 0.75 to 2.25 gives three stretches: the last quarter, a whole pass and the first
  // quarter, the first two reaching the end. Without looping only pass 0 counts, so nothing is
  // visited once progress has reached 1.
  const int last_pass = clip.loop ? static_cast<int>(to) : 0;
  for (int pass = static_cast<int>(from); pass <= last_pass; ++pass) {
    const auto start = static_cast<float>(pass);
    visit(clip.length * Clamp01(from - start), clip.length * Clamp01(to - start), to - start >= 1);
  }
}

}  // namespace

// Only the layer's address is kept, so the controller must outlive the player.
LayerPlayer::LayerPlayer(const AnimatorController::Layer& layer, std::span<const float> parameters)
    : weight(layer.weight), layer_(&layer) {
  Enter(layer.initial, 0, 0, parameters);
}

void LayerPlayer::Enter(int state, float fade, float progress, std::span<const float> parameters) {
  if (fade <= 0) playing_.clear();
  // The second state goes, not the first: the bottom one must stay, as the rest fade in over it.
  if (playing_.size() == kMostFadingStates) playing_.erase(playing_.begin() + 1);
  // The rate is per second, so a fade of 0.2 seconds rises by 5 a second. Without a fade the state
  // starts at full strength.
  playing_.push_back({state, progress, fade > 0 ? 0.0f : 1.0f, fade > 0 ? 1 / fade : 0.0f});
  // Gathered now, so that the state can be drawn before its first Advance.
  Gather(layer_->states[state].motion, 1, 1, parameters, playing_.back().clips);
}

void LayerPlayer::TakeTransition(std::string_view trigger, std::span<const float> parameters) {
  const Playing& now = playing_.back();
  const auto& by_trigger = layer_->leaving[now.state];
  const auto taken_by = by_trigger.find(trigger);
  if (taken_by == by_trigger.end()) return;
  for (const int index : taken_by->second) {
    const AnimatorController::Transition& transition = layer_->transitions[index];
    // Progress 1 is the end of the first pass; a transition without an exit counts as 0.
    if (now.progress < transition.exit.value_or(0)) continue;
    const auto holds = [&](const auto& condition) { return parameters[condition.first] == condition.second; };
    if (!std::ranges::all_of(transition.conditions, holds)) continue;
    // The first transition that fits ends the search, even if it leads to the current state and
    // does nothing. Enter may also invalidate the reference to that state, so nothing may read it
    // afterwards.
    if (transition.to != now.state || transition.restart)
      Enter(transition.to, transition.fade, 0, parameters);
    return;
  }
}

// Spreads a share of weight over the clips of a motion, multiplying speeds on the way down through
// nested blends.
void LayerPlayer::Gather(const AnimatorController::Motion& motion, float share, float speed,
                         std::span<const float> parameters, std::vector<WeightedClip>& clips) {
  // Dropping empty shares keeps each gathered weight above zero, which the division in Apply
  // relies on.
  if (share <= 0) return;
  speed *= motion.speed;
  if (motion.clip) clips.push_back({motion.clip, share, speed});
  if (motion.blended.empty()) return;
  const float value = parameters[motion.parameter];
  const auto above = std::ranges::upper_bound(motion.blended, value, {}, &AnimatorController::Motion::at);
  if (above == motion.blended.begin()) return Gather(*above, share, speed, parameters, clips);
  const auto below = above - 1;
  if (above == motion.blended.end()) return Gather(*below, share, speed, parameters, clips);
  // Only the two neighbours of the value take part. With parts at 2 and 6 and a value of 3, t is
  // 0.25, so they get 0.75 and 0.25 of the share.
  const float t = (value - below->at) / (above->at - below->at);
  Gather(*below, share * (1 - t), speed, parameters, clips);
  Gather(*above, share * t, speed, parameters, clips);
}

RootMotion LayerPlayer::AdvanceState(Playing& playing, float seconds,
                                     std::span<const float> parameters) const {
  playing.fade = std::min(1.0f, playing.fade + playing.fade_rate * seconds);
  // The parameters may have changed since the last step, so the blend is weighed anew.
  playing.clips.clear();
  Gather(layer_->states[playing.state].motion, 1, 1, parameters, playing.clips);
  float length = 0;
  // Blended clips share one progress, which keeps their strides together. A clip of 1 second at
  // 0.75 and one of 0.6 at 0.25 make a pass of 0.9 seconds.
  for (const WeightedClip& part : playing.clips) length += part.weight * part.clip->length / part.speed;
  const float before = playing.progress;
  // A state without clips counts its progress in seconds.
  playing.progress += seconds / (playing.clips.empty() ? 1 : std::max(length, kShortestClipSeconds));

  RootMotion motion;
  for (const WeightedClip& part : playing.clips) {
    ForEachStretch(*part.clip, before, playing.progress, [&](float from, float to, bool /*to_the_end*/) {
      const RootMotion travel = part.clip->Travel(from, to);
      motion.step += travel.step * part.weight;
      motion.turn += travel.turn * part.weight;
    });
  }
  return motion;
}

RootMotion LayerPlayer::Advance(float seconds, std::span<const float> parameters,
                                std::vector<const Clip::Event*>& events) {
  const float before = playing_.back().progress;
  RootMotion motion;
  for (Playing& playing : playing_) {
    const RootMotion own = AdvanceState(playing, seconds, parameters);
    // Each state covers those below by its fade; the bottom one, at 1, replaces the zero start.
    motion = {Lerp(motion.step, own.step, playing.fade), Lerp(motion.turn, own.turn, playing.fade)};
  }
  // Once a state has fully faded in, nothing below it shows, so the topmost such state becomes the
  // new bottom.
  for (size_t i = playing_.size() - 1; i > 0; --i) {
    if (playing_[i].fade < 1) continue;
    playing_.erase(playing_.begin(), playing_.begin() + static_cast<ptrdiff_t>(i));
    break;
  }

  const Playing& now = playing_.back();
  // A layer without weight still moves on, but sends no events.
  if (now.clips.empty() || weight <= 0) return motion;
  // One clip speaks for the blend, so a mix of two walking clips does not send each footfall
  // twice.
  const Clip& heaviest = *std::ranges::max_element(now.clips, {}, &WeightedClip::weight)->clip;
  ForEachStretch(heaviest, before, now.progress, [&](float from, float to, bool to_the_end) {
    for (const Clip::Event& event : heaviest.events) {
      // The end is left out, so an event on the border of two steps is sent once; at the end of a
      // pass it is included, or the last event would be lost.
      if (event.time >= from && (event.time < to || to_the_end)) events.push_back(&event);
    }
  });
  return motion;
}

void LayerPlayer::Apply(size_t node, const Pose& rest, Pose& pose) const {
  Pose own = pose;
  for (const Playing& playing : playing_) {
    Pose state = pose;
    float gathered = 0;
    for (const WeightedClip& part : playing.clips) {
      // Starting from rest means that whatever the clip has no keys for shows the rest pose.
      Pose sample = rest;
      part.clip->tracks[node].Apply(ClipTime(*part.clip, playing.progress), sample);
      gathered += part.weight;
      // A running average: weights 0.5, 0.3 and 0.2 mix by 1, 0.375 and 0.2, which leaves each
      // clip its own share. A state without clips lets the pose from the layers below through.
      state = Mix(state, sample, part.weight / gathered);
    }
    own = Mix(own, state, SmoothStep(playing.fade));
  }
  pose = Mix(pose, own, weight);
}

}  // namespace tevra::platform
