/*
 * Steps a controller's layers and writes their blended result to a model's bones. SetController
 * binds the bones and starts one player per layer; AnimationStep then takes transitions, advances
 * the players, moves the object and sends clip events. Changes to the layers only mark the pose
 * stale, and EnsurePosed works it out on demand. The bones, their rest poses and each layer's mask
 * share the clip set's node index.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/engine.h"

namespace tevra::platform {
namespace {

// A bone counts when it or an ancestor is named, so naming one bone takes in all below it; an
// empty mask takes every bone.
bool IsMasked(const Object& bone, const std::vector<std::string>& mask) {
  for (const Object* above = &bone; above; above = above->Parent().Get()) {
    if (std::ranges::count(mask, above->name) > 0) return true;
  }
  return mask.empty();
}

}  // namespace

void Animator::SetController(ControllerPtr controller) {
  // The bones go back to rest, so that the next clips are bound to the model as it was made.
  for (size_t i = 0; i < bones_.size(); ++i) {
    if (bones_[i]) bones_[i]->SetLocalPose(rest_[i]);
  }
  // With the flag down, a call to EnsurePosed while the bones are being bound returns at once and
  // leaves the rest pose alone.
  pose_stale_ = false;
  layers_.clear();
  triggers_.clear();
  controller_ = std::move(controller);
  if (!controller_) return;
  // Parameters come before the players, whose constructor already reads them to weigh the first
  // state's blend.
  parameters_ = controller_->parameter_defaults;
  for (const AnimatorController::Layer& layer : controller_->layers) layers_.emplace_back(layer, parameters_);
  BindBones();
  MarkPoseStale();
}

void Animator::BindBones() {
  bones_.clear();
  rest_.clear();
  for (const std::string& name : controller_->clips->nodes) {
    const Ref<Object> bone = bones_.emplace_back(object().FindBelow(name));
    // A node that the model lacks keeps its place with a null bone, so the indexes still line up.
    rest_.push_back(bone ? bone->LocalPose() : Pose{});
    if (bone) bone->SetPoser(this);
  }
  top_bones_.clear();
  for (const Ref<Object>& bone : bones_) {
    if (bone && std::ranges::count(bones_, bone->Parent()) == 0) top_bones_.push_back(bone);
  }
  masks_.clear();
  for (const AnimatorController::Layer& layer : controller_->layers) {
    std::vector<bool>& mask = masks_.emplace_back();
    for (const Ref<Object>& bone : bones_) mask.push_back(bone && IsMasked(*bone, layer.mask));
  }
}

void Animator::SetFloat(std::string_view name, float value) {
  const int parameter = controller_ ? controller_->FindParameter(name) : -1;
  if (parameter >= 0) parameters_[parameter] = value;
}

float Animator::GetFloat(std::string_view name) const {
  const int parameter = controller_ ? controller_->FindParameter(name) : -1;
  return parameter < 0 ? 0 : parameters_[parameter];
}

void Animator::SetLayerWeight(int layer, float weight) {
  layers_.at(layer).weight = Clamp01(weight);
  MarkPoseStale();
}

void Animator::Play(std::string_view state, float fade, float progress, int layer) {
  LayerPlayer& player = layers_.at(layer);
  const int index = controller_->layers[layer].FindState(state);
  if (index < 0) throw std::out_of_range("the animator has no state called " + std::string(state));
  player.Enter(index, fade, progress, parameters_);
  MarkPoseStale();
}

void Animator::AnimationStep() {
  const float seconds = DeltaTime() * speed;
  shown_travel_ = {};
  if (seconds <= 0 || !controller_) return;
  std::vector<const Clip::Event*> events;
  for (LayerPlayer& layer : layers_) {
    // Transitions without a trigger go first, then the triggers in the order they were set; each
    // layer sees them all before they are cleared.
    layer.TakeTransition("", parameters_);
    for (const std::string& trigger : triggers_) layer.TakeTransition(trigger, parameters_);
    const RootMotion motion = layer.Advance(seconds, parameters_, events);
    if (&layer != &layers_.front()) continue;
    shown_travel_ = motion;
    if (!root_motion) continue;
    // The step is in the frame the figure had before this turn, so it is applied first; the height
    // is kept.
    if (motion.step != Vec3{})
      object().SetPosition(WithY(object().ToWorld(motion.step), object().Position().y));
    if (motion.turn != 0) object().SetRotation(FromYaw(motion.turn) * object().Rotation());
  }
  triggers_.clear();
  MarkPoseStale();
  // A handler may give the animator another controller, and the events belong to this one.
  const ControllerPtr owner_of_events = events.empty() ? nullptr : controller_;
  // Sending waits until the loop over the layers is done, since a handler may call Play or
  // SetController and change them.
  for (const Clip::Event* event : events) object().Send(event->name, event->value);
}

void Animator::MarkPoseStale() {
  pose_stale_ = true;
  for (const Ref<Object>& bone : top_bones_) {
    if (bone) bone->Moved();
  }
}

void Animator::EnsurePosed() {
  // The flag falls before any bone is touched, so a call that comes back here during posing does
  // not start it again.
  if (!std::exchange(pose_stale_, false)) return;
  for (size_t node = 0; node < bones_.size(); ++node) {
    if (!bones_[node]) continue;
    Pose pose = rest_[node];
    for (size_t layer = 0; layer < layers_.size(); ++layer) {
      if (masks_[layer][node] && layers_[layer].weight > 0) layers_[layer].Apply(node, rest_[node], pose);
    }
    bones_[node]->SetLocalPose(pose);
  }
  ReachFor(ik, object());
}

}  // namespace tevra::platform
