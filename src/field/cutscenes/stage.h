#pragma once

#include <memory>

#include "field/cutscenes/script.h"
#include "platform/animation/animator.h"
#include "platform/animation/timeline.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace tevra {

/// Acts a script out along the timeline on its object: it moves the players, the ball and the camera.
class CutSceneStage : public Component {
 public:
  explicit CutSceneStage(std::shared_ptr<const CutSceneScript> script) : script_(std::move(script)) {}

  // All of these are children of `floor`, which lies on the turf.
  Ref<Object> floor;
  std::vector<Ref<Animator>> players;  ///< In the script's order.
  Ref<Object> ball;
  Ref<Camera> camera;
  Ref<LineRenderer> tracer;

 private:
  void OnCreate() override;
  void Schedule(Timeline& timeline);
  void Show(float time);
  void PlacePlayers(float time);
  void PlaceBall(float time);
  void HandBallTo(int holder);
  void Film(const CutSceneScript::Shot& shot, float time);
  void Trace(bool tracing, float time);

  std::shared_ptr<const CutSceneScript> script_;
  int holder_ = CutSceneScript::BallHolder::kInTheAir;
  std::vector<float> traced_at_;  ///< The time of each of the tracer's points.
};

}  // namespace tevra
