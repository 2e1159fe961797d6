// Scenes and object templates. Both are functions that build objects, registered by name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/scene/engine.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace tevra::platform {

/// A scene load in the background. Clear `allow_activation` to hold the switch back.
struct SceneLoad {
  std::string name;
  bool allow_activation = true;
  bool done = false;
  /// Another load switched scenes first, and this one never will.
  bool dropped = false;
  /// 0.9 while the scene is ready but held back, 1 once it has switched.
  float Progress() const { return done ? 1.0f : 0.9f; }
};

class Scenes : public EngineService {
 public:
  /// Two names may share one index and builder.
  void Register(std::string name, int index, std::function<void()> build);
  bool Has(std::string_view name) const;
  std::vector<std::string> Names() const;

  /// Replaces every object that is not kept, at the end of this frame. Throws on an unknown scene.
  void Load(std::string_view name);
  void Load(int index) { Load(NameAt(index)); }
  /// The same, but the present scene is drawn at least once more, and for as long as the load is held back.
  /// A load that is still waiting when another scene arrives is dropped.
  std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);
  std::shared_ptr<SceneLoad> LoadInBackground(int index) { return LoadInBackground(NameAt(index)); }

  const std::string& ActiveName() const { return active_.name; }
  int ActiveIndex() const { return active_.index; }

  /// Raised with the scene's name, after its creation callbacks.
  Event<const std::string&> loaded;

  void SwitchIfDue();

 private:
  struct Scene {
    std::string name;
    int index = -1;
    std::function<void()> build;
  };
  struct Pending {
    std::shared_ptr<SceneLoad> load;
    int64_t earliest_frame;
  };
  const Scene& Named(std::string_view name) const;
  const std::string& NameAt(int index) const;

  std::vector<Scene> scenes_;
  Scene active_;
  std::vector<Pending> pending_;
};

/// Fills in a new object. Creation callbacks wait until the whole template is built.
using Template = std::function<void(Object&)>;

class Templates : public EngineService {
 public:
  void Register(std::string path, Template build) { templates_[std::move(path)] = std::move(build); }
  /// Empty when no template has that path.
  Template Find(std::string_view path) const;

 private:
  std::map<std::string, Template, std::less<>> templates_;
};

/// A new object built by the template, under the parent or at the top of the scene.
Object& Instantiate(const Template& build, Ref<Object> parent = {}, const Pose& local_pose = {});
/// The same for a registered template, named after it. Throws on an unknown path.
Object& Instantiate(std::string_view path, Ref<Object> parent = {}, const Pose& local_pose = {});

}  // namespace tevra::platform
