#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/clip.h"

namespace tevra::platform {

/// The states and transitions that an animator follows, as docs/asset-formats.md describes them:
/// `RequireResource<AnimatorController>("Players/PlayerController")`.
struct AnimatorController {
  /// A clip, a blend of motions along a parameter, or nothing.
  struct Motion {
    const Clip* clip = nullptr;
    float speed = 1;
    /// Where it lies on its parent's parameter.
    float at = 0;
    int parameter = -1;
    std::vector<Motion> blended;
  };
  struct State {
    std::string name;
    Motion motion;
  };
  struct Transition {
    int to = 0;
    std::string trigger;
    std::optional<float> exit;
    std::vector<std::pair<int, float>> conditions;
    float fade = 0;
    bool restart = false;
  };
  struct Layer {
    /// -1 when there is none.
    int FindState(std::string_view state) const;

    std::string name;
    float weight = 1;
    std::vector<std::string> mask;
    int initial = 0;
    std::vector<State> states;
    std::vector<Transition> transitions;
    /// By state, then by trigger ("" for none): the transitions that may leave it, in the order in which they
    /// are tried.
    std::vector<std::map<std::string, std::vector<int>, std::less<>>> leaving;
  };

  static std::shared_ptr<AnimatorController> Decode(ResourceStore& store, const std::string& name);
  /// -1 when there is none.
  int FindParameter(std::string_view name) const;

  std::shared_ptr<const ClipSet> clips;
  std::vector<std::string> parameter_names;
  std::vector<float> parameter_defaults;
  std::vector<Layer> layers;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace tevra::platform
