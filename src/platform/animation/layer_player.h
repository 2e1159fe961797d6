#pragma once

#include <span>
#include <vector>

#include "platform/animation/animator_controller.h"

namespace tevra::platform {

/// Runs one layer of a controller: its state, and the states still fading out beneath it.
class LayerPlayer {
 public:
  LayerPlayer(const AnimatorController::Layer& layer, std::span<const float> parameters);

  void Enter(int state, float fade, float progress, std::span<const float> parameters);
  /// Takes the first transition that matches the trigger; with no trigger, the first that needs none.
  void TakeTransition(std::string_view trigger, std::span<const float> parameters);
  /// Moves time on, adds the events that were passed, and gives the distance covered.
  RootMotion Advance(float seconds, std::span<const float> parameters,
                     std::vector<const Clip::Event*>& events);
  /// Blends this layer into the pose of one node. `rest` stands in for what a clip does not move.
  void Apply(size_t node, const Pose& rest, Pose& pose) const;

  const std::string& StateName() const { return layer_->states[playing_.back().state].name; }
  float Progress() const { return playing_.back().progress; }

  float weight;

 private:
  struct WeightedClip {
    const Clip* clip;
    float weight;
    float speed;
  };
  struct Playing {
    int state = 0;
    /// In passes through the state, whose blended clips all run in step.
    float progress = 0;
    /// How far it has faded in over those before it.
    float fade = 1;
    float fade_rate = 0;
    std::vector<WeightedClip> clips;
  };

  static void Gather(const AnimatorController::Motion& motion, float share, float speed,
                     std::span<const float> parameters, std::vector<WeightedClip>& clips);
  RootMotion AdvanceState(Playing& playing, float seconds, std::span<const float> parameters) const;

  const AnimatorController::Layer* layer_;
  /// Oldest first. The last is the present state.
  std::vector<Playing> playing_;
};

}  // namespace tevra::platform
