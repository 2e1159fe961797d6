#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/scheduler.h"

namespace tevra::platform {

/// Owns every object and takes the components through their lives. Only the platform uses it directly.
class World {
 public:
  World() { current_ = this; }
  World(const World&) = delete;
  ~World();
  static World& Current() { return *current_; }

  std::vector<Object*>& top() { return top_; }
  Scheduler& scheduler() { return scheduler_; }

  /// Runs `build`, and only then the creation callbacks of the components that it added.
  void Build(const std::function<void()>& build);
  void Introduce(Component& component);
  void QueueStart(Component& component) { unstarted_.emplace_back(component); }
  void Doom(Object& object) { doomed_objects_.emplace_back(object); }
  void Doom(Component& component) { doomed_components_.emplace_back(component); }

  void RunStarts();
  void RunPhysicsSteps() { Run(Component::kPhysics, &Component::PhysicsStep); }
  void RunUpdates() { Run(Component::kUpdate, &Component::Update); }
  void RunAnimation() { Run(Component::kAnimation, &Component::AnimationStep); }
  void RunSteering() { Run(Component::kSteering, &Component::SteeringStep); }
  void RunLateUpdates() { Run(Component::kLateUpdate, &Component::LateUpdate); }
  void DestroyDoomed();
  /// Destroys everything at once but, if asked, the objects kept across scenes.
  void Clear(bool spare_kept);

 private:
  void Run(Component::Phase phase, void (Component::*callback)());
  static void Create(Component& component);
  static void End(Component& component);

  static inline World* current_ = nullptr;
  std::vector<Object*> top_;  // Owned.
  Scheduler scheduler_;
  std::vector<Ref<Component>>* held_ = nullptr;
  std::vector<Ref<Component>> unstarted_;
  std::array<std::vector<Ref<Component>>, Component::kPhaseCount> phases_;
  std::vector<Ref<Object>> doomed_objects_;
  std::vector<Ref<Component>> doomed_components_;
};

}  // namespace tevra::platform
