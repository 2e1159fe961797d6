// Resources by name: the path below the assets folder, without the extension.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "platform/scene/engine.h"

namespace tevra::platform {

/// A resource type that is big and quick to find again, such as a picture, declares
///   static constexpr bool kKeptWhileHeld = true;
template <class T>
concept KeptWhileHeld = requires {
  requires T::kKeptWhileHeld;
};

/// Finds, decodes and remembers resources. A resource type T supplies
///   static std::shared_ptr<T> Decode(ResourceStore& store, const std::string& name);
/// which reads its file with Read, gives null when there is none, and throws when it is malformed.
///
/// What has been found is kept for the rest of the scene, so that finding it again costs nothing. A type that
/// is `KeptWhileHeld` lasts only as long as someone holds it, so that whatever leaves the screen gives its
/// memory back at once. Across a change of scene the store holds both kinds itself until the next scene has
/// been built, so that what that one uses again is not read twice.
class ResourceStore {
 public:
  virtual ~ResourceStore() = default;

  /// The bytes of the first file of that name with one of the extensions (".png").
  virtual std::optional<std::string> Read(const std::string& name,
                                          std::initializer_list<std::string_view> extensions) = 0;

  /// Null when there is no such resource. Everyone who asks gets the same copy, also by another name that
  /// leads to the same file.
  template <class T>
  std::shared_ptr<T> Find(const std::string& name) {
    return std::static_pointer_cast<T>(
        FindAny(typeid(T), name, KeptWhileHeld<T>,
                [&]() -> std::shared_ptr<void> { return T::Decode(*this, name); }));
  }
  /// The same, but a missing resource is a failure.
  template <class T>
  std::shared_ptr<T> Require(const std::string& name) {
    std::shared_ptr<T> found = Find<T>(name);
    if (!found) Fail(name, "it is missing");
    return found;
  }

 protected:
  /// Throws. The packaged resources make it fatal; a downloaded bundle does not.
  [[noreturn]] virtual void Fail(const std::string& name, const std::string& reason) const;
  /// Holds everything that is still held by someone else, whatever its kind, until the next sweep.
  void HoldAll();
  /// Counts everything as not asked for.
  void ClearAsks();
  /// Lets go of what has not been asked for since the asks were cleared, and of everything that is kept only
  /// while held; forgets what nobody else holds; and clears the asks.
  void Sweep();
  void Forget() { cache_.clear(); }
  /// For Read: the file behind the resource being decoded, if it is the first that it reads.
  void NoteSource(const std::string& file) {
    if (source_.empty()) source_ = file;
  }

 private:
  struct Entry {
    std::weak_ptr<void> resource;
    /// The store's own hold: for the scene, or for a type kept while held only across a change of scene.
    std::shared_ptr<void> held;
    std::string source;
    bool kept_while_held = false;
    bool asked_for = true;
  };
  std::shared_ptr<void> FindAny(std::type_index type, const std::string& name, bool kept_while_held,
                                const std::function<std::shared_ptr<void>()>& decode);

  std::map<std::pair<std::type_index, std::string>, Entry> cache_;
  std::string source_;
};

/// The resources that come with the game.
class Resources : public ResourceStore, public EngineService {
 public:
  Resources();

  std::optional<std::string> Read(const std::string& name,
                                  std::initializer_list<std::string_view> extensions) override;
  /// The file behind a name, with aliases followed. No name leads outside the assets folder.
  std::optional<std::filesystem::path> Locate(std::string name,
                                              std::initializer_list<std::string_view> extensions) const;

 private:
  [[noreturn]] void Fail(const std::string& name, const std::string& reason) const override;
  // What the last scene used stays at hand while the next one is built, and goes after that unless the new
  // scene asked for it, so that its pictures and sounds do not take memory through the whole of the next one.
  void SceneEnding() override { HoldAll(); }
  void SceneEnded() override { ClearAsks(); }
  void SceneChanged() override { Sweep(); }
  void ReadAliases(const std::filesystem::path& file);
  std::optional<std::string> FollowAlias(const std::string& name) const;

  std::filesystem::path root_;
  std::map<std::string, std::string> aliases_;
};

template <class T>
std::shared_ptr<T> FindResource(const std::string& name) {
  return Service<Resources>().Find<T>(name);
}

template <class T>
std::shared_ptr<T> RequireResource(const std::string& name) {
  return Service<Resources>().Require<T>(name);
}

}  // namespace tevra::platform
