#pragma once

#include <string>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/animation/inverse_kinematics.h"
#include "platform/animation/layer_player.h"
#include "platform/scene/object.h"

namespace tevra::platform {

/// Plays a controller on the model below its object. Clip events reach the object's components through
/// OnMessage. The skeleton is posed only when it is drawn or a bone's place is read.
class Animator : public LazyPoser {
 public:
  /// Starts the controller afresh. The model must already be below the object.
  void SetController(ControllerPtr controller);
  const ControllerPtr& controller() const { return controller_; }

  /// 0 freezes the figure.
  float speed = 1;
  /// The clips' own travel moves and turns the object.
  bool root_motion = false;
  IkGoals ik;

  // A name that the controller does not know is ignored, and reads as 0.
  void SetTrigger(std::string_view name) { triggers_.emplace_back(name); }
  void ResetTrigger(std::string_view name) { std::erase(triggers_, name); }
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  float GetFloat(std::string_view name) const;

  int LayerCount() const { return static_cast<int>(layers_.size()); }
  float LayerWeight(int layer) const { return layers_.at(layer).weight; }
  void SetLayerWeight(int layer, float weight);

  /// Goes straight to a state, `progress` of the way through it. Throws on an unknown state.
  void Play(std::string_view state, float fade = 0, float progress = 0, int layer = 0);
  const std::string& StateName(int layer = 0) const { return layers_.at(layer).StateName(); }
  /// 1 is the end of the state's first pass.
  float StateProgress(int layer = 0) const { return layers_.at(layer).Progress(); }
  /// The travel of the base layer's clips in the last step, in the figure's own frame: what his legs showed,
  /// whether or not it moved him. Nothing while he stands frozen.
  const RootMotion& ShownTravel() const { return shown_travel_; }

  void EnsurePosed() override;

 private:
  void AnimationStep() override;
  void BindBones();
  void MarkPoseStale();

  ControllerPtr controller_;
  std::vector<float> parameters_;
  std::vector<std::string> triggers_;
  std::vector<LayerPlayer> layers_;
  // By the node's index in the clip set.
  std::vector<Ref<Object>> bones_;
  std::vector<Pose> rest_;
  std::vector<std::vector<bool>> masks_;
  std::vector<Ref<Object>> top_bones_;
  bool pose_stale_ = false;
  RootMotion shown_travel_;
};

}  // namespace tevra::platform
