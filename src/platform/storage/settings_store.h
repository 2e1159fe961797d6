#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/storage/database.h"

namespace tevra::platform {

/// Texts and integers by key, kept from run to run. Changes reach the disk together, in one transaction: at
/// the end of the frame in which they were made, on Flush, on a scene change, on going to the background and
/// on quit. A damaged file is set aside, and what can still be read of it is kept.
class SettingsStore : public EngineService {
 public:
  /// A new text for a key, or none to delete it.
  struct Change {
    std::string key;
    std::optional<std::string> value;
  };

  SettingsStore();

  bool HasKey(const std::string& key) const { return values_.contains(key); }
  /// A key that holds the other type reads as missing.
  int GetInt(const std::string& key, int fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;

  void SetInt(const std::string& key, int value) { Set(key, std::int64_t{value}); }
  /// Any bytes come back unchanged.
  void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
  void DeleteKey(const std::string& key);
  /// Moves a key's value, of whichever type, to another key.
  void RenameKey(const std::string& from, const std::string& to);
  void DeleteAll();

  /// False, with a line in the log, when the disk would not take the changes. The next flush tries again.
  bool Flush();
  /// Why the disk last refused a flush or a commit.
  WriteRefusal LastRefusal() const { return last_refusal_; }
  /// Sets a text and writes it to the disk. When that fails, the key keeps its old value.
  [[nodiscard]] bool Commit(const std::string& key, std::string value);
  /// What became of a damaged file found at the start.
  struct Damage {
    /// Where the damaged file now lies, or empty when it could not be moved.
    std::filesystem::path set_aside;
    /// The keys that could still be read from it, sorted.
    std::vector<std::string> kept;
  };
  /// Told once: the damage that the start found, or nothing.
  std::optional<Damage> TakeDamageFoundAtStart() { return std::exchange(damage_at_start_, std::nullopt); }

  /// What a commit that the disk refuses leaves in memory.
  enum class IfRefused {
    /// Every key keeps its old value.
    Undo,
    /// The keys hold their new values, and the changes are written again, all in one transaction, by the
    /// next commit or flush, whatever keys that writes.
    Keep,
  };
  /// Makes the changes and writes them to the disk in one transaction, so that a crash at any instant leaves
  /// all of them made or none. The changes of earlier refused commits that were kept go in the same
  /// transaction. Other pending changes wait.
  [[nodiscard]] bool Commit(const std::vector<Change>& changes, IfRefused refused = IfRefused::Undo);
  /// Changes that the disk refused are waiting to be written.
  bool HasRefusedChanges() const { return !kept_.empty(); }

 private:
  void EndFrame() override;
  void SceneChanged() override { Flush(); }
  void Suspend() override { Flush(); }
  void Set(const std::string& key, Database::Value value);
  void Open();
  void Load();
  /// Writes those keys that are in `keys` as they now stand.
  void Write(const std::set<std::string>& keys);
  /// Gives where the damaged file went, or empty.
  std::filesystem::path StartAfresh();

  std::filesystem::path file_;
  std::unique_ptr<Database> database_;
  std::map<std::string, Database::Value> values_;
  std::set<std::string> changed_;
  /// The keys of refused commits that were kept. They are among `changed_`, and reach the disk together.
  std::set<std::string> kept_;
  /// A disk that would not take the changes is not asked again in every frame.
  std::chrono::steady_clock::time_point next_try_;
  std::optional<Damage> damage_at_start_;
  WriteRefusal last_refusal_ = WriteRefusal::Other;
};

inline SettingsStore& Prefs() { return Service<SettingsStore>(); }

}  // namespace tevra::platform
