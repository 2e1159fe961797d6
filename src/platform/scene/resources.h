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

/// Finds, decodes and remembers resources. A resource type T supplies
///   static std::shared_ptr<T> Decode(ResourceStore& store, const std::string& name);
/// which reads its file with Read, gives null when there is none, and throws when it is malformed.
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
        FindAny(typeid(T), name, [&]() -> std::shared_ptr<void> { return T::Decode(*this, name); }));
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
  /// Counts everything as not asked for.
  void ClearAsks();
  /// Forgets what nobody holds and nobody has asked for since the asks were cleared, and clears them.
  void Sweep();
  void Forget() { cache_.clear(); }
  /// For Read: the file behind the resource being decoded, if it is the first that it reads.
  void NoteSource(const std::string& file) {
    if (source_.empty()) source_ = file;
  }

 private:
  struct Entry {
    std::shared_ptr<void> resource;
    std::string source;
    bool asked_for = true;
  };
  std::shared_ptr<void> FindAny(std::type_index type, const std::string& name,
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
