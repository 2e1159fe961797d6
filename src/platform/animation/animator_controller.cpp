/*
 * Turns a controller's JSON text into layers of states, motions and transitions. Names of clips,
 * parameters and states are resolved while reading, and an unknown one throws, so that players can
 * index without checks. Decode therefore works in a fixed order: clips, then parameters, then
 * layers, and within a layer the states before the transitions that name them.
 */
#include "platform/animation/animator_controller.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace tevra::platform {
namespace {

using Json = nlohmann::ordered_json;
using Controller = AnimatorController;

constexpr float kUsualFadeSeconds = 0.2f;

// Passes a found index through and turns the -1 of a failed search into an exception that names
// what was sought.
int Known(int index, const char* kind, const std::string& name) {
  if (index < 0) throw std::runtime_error(std::string("there is no ") + kind + " called " + name);
  return index;
}

int StateIn(const Controller::Layer& layer, const std::string& name) {
  return Known(layer.FindState(name), "state", name);
}

int ParameterIn(const Controller& controller, const std::string& name) {
  return Known(controller.FindParameter(name), "parameter", name);
}

// A boolean becomes 0 or 1, the same values that SetBool stores, so conditions can compare floats
// for equality.
float ReadValue(const Json& value) { return value.is_boolean() ? value.get<bool>() : value.get<float>(); }

// Calls itself for the parts of a blend, so blends may nest. A "clip" takes precedence over a
// "blend", and with neither the motion stays empty.
Controller::Motion ReadMotion(const Json& json, const Controller& controller) {
  Controller::Motion motion{.speed = json.value("speed", 1.0f), .at = json.value("at", 0.0f)};
  if (json.contains("clip")) {
    const std::string name = json["clip"];
    // The pointer leads into the clip set, which the controller keeps alive by sharing it.
    motion.clip = controller.clips->Find(name);
    Known(motion.clip ? 0 : -1, "clip", name);
  } else if (json.contains("blend")) {
    motion.parameter = ParameterIn(controller, json["blend"]);
    for (const Json& part : json.at("motions")) motion.blended.push_back(ReadMotion(part, controller));
    // LayerPlayer::Gather finds the neighbours of a value by binary search, which needs the parts
    // in rising order.
    std::ranges::stable_sort(motion.blended, {}, &Controller::Motion::at);
  }
  return motion;
}

/// Adds the transition to the layer, and to the list of each state that it leaves.
void ReadTransition(const Json& json, Controller::Layer& layer, const Controller& controller) {
  // A single name works as well as a list, because iterating over a JSON string yields the string
  // itself once.
  const Json from = json.value("from", Json("*"));
  std::vector<bool> leaves(layer.states.size(), from == "*");
  if (from != "*") {
    for (const Json& state : from) leaves[StateIn(layer, state)] = true;
  }
  // Exceptions are struck out last, so they win over "from": "*" except "Fall" leaves every state
  // but Fall.
  for (const Json& state : json.value("except", Json::array())) leaves[StateIn(layer, state)] = false;
  Controller::Transition transition{.to = StateIn(layer, json.at("to")),
                                    .trigger = json.value("trigger", ""),
                                    .fade = json.value("fade", kUsualFadeSeconds),
                                    .restart = json.value("restart", false)};
  if (json.contains("exit")) transition.exit = json["exit"].get<float>();
  // The object needs a name of its own, since items() only refers to it and a temporary could be
  // gone before the loop runs.
  const Json conditions = json.value("when", Json::object());
  for (const auto& [name, value] : conditions.items()) {
    transition.conditions.emplace_back(ParameterIn(controller, name), ReadValue(value));
  }
  // The list size is the index this transition is about to get, so this must run before the push
  // below. A third transition from Idle and Run puts 2 in the lists of both.
  for (size_t state = 0; state < leaves.size(); ++state) {
    if (leaves[state])
      layer.leaving[state][transition.trigger].push_back(static_cast<int>(layer.transitions.size()));
  }
  layer.transitions.push_back(std::move(transition));
}

Controller::Layer ReadLayer(const Json& json, const Controller& controller) {
  Controller::Layer layer{.name = json.value("name", ""),
                          .weight = json.value("weight", 1.0f),
                          .mask = json.value("mask", std::vector<std::string>{})};
  for (const auto& [name, motion] : json.at("states").items())
    layer.states.push_back({name, ReadMotion(motion, controller)});
  layer.initial = StateIn(layer, json.at("default"));
  // ReadTransition indexes this list by state, so it gets its full size first.
  layer.leaving.resize(layer.states.size());
  for (const Json& transition : json.value("transitions", Json::array()))
    ReadTransition(transition, layer, controller);
  return layer;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::Decode(ResourceStore& store,
                                                               const std::string& name) {
  const std::optional<std::string> text = store.Read(name, {".json"});
  if (!text) return nullptr;
  const Json json = Json::parse(*text);
  const auto controller = std::make_shared<AnimatorController>();
  // ReadMotion looks clips up in this set, so it must be there before any layer is read.
  controller->clips = store.Require<ClipSet>(json.at("clips").get<std::string>());
  const Json parameters = json.value("parameters", Json::object());
  for (const auto& [parameter, value] : parameters.items()) {
    // Names and defaults grow together, so one index serves both here and in the animator's own
    // values.
    controller->parameter_names.push_back(parameter);
    controller->parameter_defaults.push_back(ReadValue(value));
  }
  for (const Json& layer : json.at("layers")) controller->layers.push_back(ReadLayer(layer, *controller));
  return controller;
}

int AnimatorController::FindParameter(std::string_view name) const {
  const auto found = std::ranges::find(parameter_names, name);
  return found == parameter_names.end() ? -1 : static_cast<int>(found - parameter_names.begin());
}

int AnimatorController::Layer::FindState(std::string_view state) const {
  const auto found = std::ranges::find(states, state, &State::name);
  return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

}  // namespace tevra::platform
