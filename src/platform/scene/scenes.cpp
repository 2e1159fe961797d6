/*
 * Keeps the registered scene and template builders and runs them on request. A load only joins
 * `pending_`; `SwitchIfDue` later picks one, clears the world, builds the new scene and tells the
 * engine's services at each stage. Templates are built at once, through the same `World::Build`,
 * so their creation callbacks wait for the outermost build.
 */
#include "platform/scene/scenes.h"

#include <fmt/format.h>
#include <algorithm>

#include "platform/scene/world.h"

namespace tevra::platform {

void Scenes::Register(std::string name, int index, std::function<void()> build) {
  scenes_.push_back({std::move(name), index, std::move(build)});
}

bool Scenes::Has(std::string_view name) const { return std::ranges::count(scenes_, name, &Scene::name) > 0; }

std::vector<std::string> Scenes::Names() const {
  std::vector<std::string> names;
  names.reserve(scenes_.size());
  for (const Scene& scene : scenes_) names.push_back(scene.name);
  return names;
}

const Scenes::Scene& Scenes::Named(std::string_view name) const {
  const auto found = std::ranges::find(scenes_, name, &Scene::name);
  if (found == scenes_.end()) throw std::out_of_range(fmt::format("no scene is called \"{}\"", name));
  return *found;
}

const std::string& Scenes::NameAt(int index) const {
  // When names share an index, the one registered first answers for it.
  const auto found = std::ranges::find(scenes_, index, &Scene::index);
  if (found == scenes_.end()) throw std::out_of_range(fmt::format("no scene has the index {}", index));
  return found->name;
}

void Scenes::Load(std::string_view name) {
  // `Named` throws here, at the caller, so `pending_` holds only names that were registered. Frame
  // 0 makes the load due at the next `SwitchIfDue`.
  pending_.push_back({std::make_shared<SceneLoad>(SceneLoad{Named(name).name}), 0});
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name) {
  Load(name);
  // Asked for in frame 100, the load is due from frame 101 on.
  pending_.back().earliest_frame = Engine::Current().clock().frame + 1;
  return pending_.back().load;
}

void Scenes::SwitchIfDue() {
  // The latest request wins.
  const auto due = std::find_if(pending_.rbegin(), pending_.rend(), [](const Pending& pending) {
    return pending.load->allow_activation && Engine::Current().clock().frame >= pending.earliest_frame;
  });
  if (due == pending_.rend()) return;
  const std::shared_ptr<SceneLoad> load = due->load;
  // Drops newer requests too if they are still held back or too early.
  for (const Pending& pending : pending_) pending.load->dropped = pending.load != load;
  // Emptied before any callback runs, so that a load requested during the switch is kept for the
  // next call.
  pending_.clear();

  Engine::Current().NotifySceneEnding();
  World::Current().Clear(true);
  Engine::Current().NotifySceneEnded();
  // Set before the build, so that creation callbacks already see the new scene as the active one.
  // It is a copy, which a later `Register` cannot move.
  active_ = Named(load->name);
  Guarded(typeid(Scenes), [this] { World::Current().Build(active_.build); });
  load->done = true;
  Engine::Current().NotifySceneChanged();
  loaded.Raise(active_.name);
}

Template Templates::Find(std::string_view path) const {
  const auto found = templates_.find(path);
  return found == templates_.end() ? Template() : found->second;
}

Object& Instantiate(const Template& build, Ref<Object> parent, const Pose& local_pose) {
  Object& object = parent ? parent->CreateChild("") : Object::Create("");
  // Placed before the template runs, so that the template can read the pose or change it.
  object.SetLocalPose(local_pose);
  World::Current().Build([&] { build(object); });
  return object;
}

Object& Instantiate(std::string_view path, Ref<Object> parent, const Pose& local_pose) {
  const Template build = Service<Templates>().Find(path);
  if (!build) throw std::out_of_range(fmt::format("no template is called \"{}\"", path));
  const auto named = [&](Object& object) {
    // "props/crate" gives "crate". Without a slash `rfind` returns `npos`, which wraps to 0 when 1
    // is added, and the whole path is the name.
    object.name = path.substr(path.rfind('/') + 1);
    build(object);
  };
  return Instantiate(named, parent, local_pose);
}

}  // namespace tevra::platform
