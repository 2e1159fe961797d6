/*
 * Takes components from creation through start and the phases of each frame to their end. `Build`
 * gathers new components in `held_` and creates them afterwards; queued starts enter them into
 * `phases_`, which `Run` walks. Destruction is queued as well and carried out by `DestroyDoomed`,
 * so that lists are not cut while callbacks run through them.
 */
#include "platform/scene/world.h"

namespace tevra::platform {

World::~World() {
  // Dropping a routine destroys its local variables, so this happens while `Current` still works.
  scheduler_.Clear();
  current_ = nullptr;
}

void World::Build(const std::function<void()>& build) {
  // A nested build adds to the outer list, and its callbacks wait for the outer build.
  if (held_) return build();
  std::vector<Ref<Component>> added;
  held_ = &added;
  try {
    build();
  } catch (...) {
    held_ = nullptr;
    throw;
  }
  // Reset before the callbacks, so that a component which one of them adds is created immediately.
  held_ = nullptr;
  for (const Ref<Component>& component : added) Create(*component);
}

void World::Introduce(Component& component) {
  if (held_) {
    held_->emplace_back(component);
  } else {
    Create(component);
  }
}

void World::Create(Component& component) {
  component.Call(&Component::OnCreate);
  component.created_ = true;
  component.RefreshLive();
}

void World::RunStarts() {
  // A start callback may add components, and they start in this same pass.
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i].Get();
    if (!component) continue;
    // A component that is not live leaves the queue with the flag cleared.
    component->start_queued_ = component->live_;
    if (!component->live_) continue;
    for (auto& phase : phases_) phase.emplace_back(component);
    component->Call(&Component::OnStart);
  }
  unstarted_.clear();
}

void World::Run(Component::Phase phase, void (Component::*callback)()) {
  std::vector<Ref<Component>>& members = phases_[phase];
  size_t kept = 0;
  for (const Ref<Component> member : members) {
    Component* component = member.Get();
    if (!component) continue;
    if (component->live_) component->Call(callback);
    // Tested after the callback, so a bit set during it counts at once. With `skipped_phases_` 4,
    // phase 2 gives 4 >> 2 & 1 = 1 and the component leaves that list; phase 1 gives 0 and it
    // stays.
    if (!(component->skipped_phases_ >> phase & 1)) members[kept++] = member;
  }
  members.resize(kept);
}

void World::End(Component& component) {
  // A component may be doomed both by itself and with its object, but is told once.
  if (std::exchange(component.ended_, true)) return;
  component.RefreshLive();
  if (component.created_) component.Call(&Component::OnDestroy);
}

void World::DestroyDoomed() {
  // Last callbacks may doom more; these land in the fresh lists and get a round of their own.
  while (!doomed_objects_.empty() || !doomed_components_.empty()) {
    const auto objects = std::exchange(doomed_objects_, {});
    const auto components = std::exchange(doomed_components_, {});
    // All are told before any is freed, so that a last callback can still reach its neighbours.
    for (const Ref<Component>& component : components) {
      if (component) End(*component);
    }
    for (const Ref<Object>& doomed : objects) {
      if (!doomed) continue;
      doomed->Visit([](Object& object) {
        // Counts by index, since a last callback may add components to the object.
        for (size_t i = 0; i < object.components_.size(); ++i) End(*object.components_[i]);
      });
    }
    for (const Ref<Component>& component : components) {
      if (!component) continue;
      std::erase_if(component->object().components_,
                    [gone = component.Get()](const auto& c) { return c.get() == gone; });
    }
    for (const Ref<Object>& doomed : objects) {
      // Tested again, as an earlier turn of this loop may have freed the object.
      if (!doomed) continue;
      std::erase(doomed->Siblings(), doomed.Get());
      delete doomed.Get();
    }
  }
}

void World::Clear(bool spare_kept) {
  const auto goes = [spare_kept](const Object* object) { return !(spare_kept && object->kept_); };
  // A last callback may itself create an object.
  while (std::ranges::any_of(top_, goes)) {
    for (Object* object : top_) {
      if (goes(object)) object->Destroy();
    }
    DestroyDoomed();
  }
}

}  // namespace tevra::platform
