/*
 * Keeps all settings in memory and copies changes to an SQLite file. Set and the deletions only
 * note keys in changed_, which EndFrame writes through Flush; Commit writes its own keys at once
 * and reports whether that worked. Write takes each key's present state from values_, so memory
 * has to be up to date before it runs. A damaged file is set aside, and what memory still holds
 * goes into a new one.
 */
#include "platform/storage/settings_store.h"

#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace tevra::platform {

SettingsStore::SettingsStore() : file_(PersistentDataPath() + "/settings.db") {
  try {
    // Opening would create the file, so a store without one waits for the first write.
    if (FileExists(file_)) Load();
  } catch (const DatabaseError& error) {
    LogError("The settings store cannot be read: {}", error.what());
    if (error.damaged) {
      // Load has kept the values it could read, and StartAfresh marks them for the new file. Their
      // keys are recorded beside the old file's new path.
      Damage damage{.set_aside = StartAfresh()};
      for (const auto& [key, value] : values_) damage.kept.push_back(key);
      damage_at_start_ = std::move(damage);
    }
  }
}

int SettingsStore::GetInt(const std::string& key, int fallback) const {
  const auto found = values_.find(key);
  // A value of the other type counts as missing and gives the fallback.
  const auto* number = found == values_.end() ? nullptr : std::get_if<std::int64_t>(&found->second);
  return number ? static_cast<int>(*number) : fallback;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const {
  const auto found = values_.find(key);
  const auto* text = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
  return text ? *text : fallback;
}

void SettingsStore::Set(const std::string& key, Database::Value value) {
  // Setting an equal value costs no write.
  if (const auto old = values_.find(key); old != values_.end() && old->second == value) return;
  values_[key] = std::move(value);
  changed_.insert(key);
}

void SettingsStore::RenameKey(const std::string& from, const std::string& to) {
  const auto found = values_.find(from);
  if (found == values_.end()) return;
  Database::Value value = std::move(found->second);
  // Deleted before it is set, so that renaming a key to itself keeps the value. The value was
  // moved out first because the deletion ends its entry.
  DeleteKey(from);
  Set(to, std::move(value));
}

void SettingsStore::DeleteKey(const std::string& key) {
  if (values_.erase(key) > 0) changed_.insert(key);
}

void SettingsStore::DeleteAll() {
  // The keys must be noted before the map is cleared, or their rows would stay in the file.
  for (const auto& [key, value] : values_) changed_.insert(key);
  values_.clear();
}

namespace {

constexpr std::chrono::seconds kRetryAfterFailure{1};

}  // namespace

bool SettingsStore::Flush() {
  if (changed_.empty()) return true;
  try {
    // On failure changed_ stays as it is, so the next attempt covers the same keys.
    Write(changed_);
    changed_.clear();
    kept_.clear();
    return true;
  } catch (const DatabaseError& error) {
    LogError("The settings store cannot be written: {}", error.what());
    last_refusal_ = error.refusal;
    if (error.damaged) StartAfresh();
    next_try_ = std::chrono::steady_clock::now() + kRetryAfterFailure;
    return false;
  }
}

void SettingsStore::EndFrame() {
  // After a failure this waits a second instead of trying at each frame. A direct Flush does not
  // wait.
  if (!changed_.empty() && std::chrono::steady_clock::now() >= next_try_) Flush();
}

bool SettingsStore::Commit(const std::string& key, std::string value) {
  return Commit(std::vector<Change>{{key, std::move(value)}});
}

bool SettingsStore::Commit(const std::vector<Change>& changes, IfRefused refused) {
  std::map<std::string, std::optional<Database::Value>> old;
  // Keys from earlier refused commits that were kept are written along with this one. Keys changed
  // only by Set wait for Flush.
  std::set<std::string> keys = kept_;
  for (const Change& change : changes) {
    // Only the first change of a key records the old value. If a key holding 5 is changed to 7 and
    // then 9, undoing must return to 5, not 7.
    if (!old.contains(change.key)) {
      const auto found = values_.find(change.key);
      old[change.key] = found == values_.end() ? std::nullopt : std::optional(found->second);
    }
    keys.insert(change.key);
    if (change.value) {
      values_[change.key] = *change.value;
    } else {
      values_.erase(change.key);
    }
  }
  try {
    Write(keys);
    // The file now has the newest value of these keys, so an earlier Set of them needs no write
    // either.
    for (const std::string& key : keys) changed_.erase(key);
    kept_.clear();
    return true;
  } catch (const DatabaseError& error) {
    LogError("The settings store cannot be written: {}", error.what());
    last_refusal_ = error.refusal;
    if (refused == IfRefused::Keep) {
      // The new values stay in memory, and the keys join both the next Commit and the next Flush.
      for (const auto& [key, value] : old) kept_.insert(key);
      changed_.insert(kept_.begin(), kept_.end());
      next_try_ = std::chrono::steady_clock::now() + kRetryAfterFailure;
    } else {
      // Puts back each old value, and removes keys that did not exist before.
      for (auto& [key, value] : old) {
        if (value) {
          values_[key] = std::move(*value);
        } else {
          values_.erase(key);
        }
      }
    }
    // Set aside only now, so that the old values go into the new file.
    if (error.damaged) StartAfresh();
    return false;
  }
}

void SettingsStore::Open() {
  if (database_) return;
  auto opened = std::make_unique<Database>(file_);
  // The value column has no type, so SQLite stores numbers and text as they are given. The
  // connection is kept only once the table is there; after a failure the next call starts over.
  opened->Run("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value)");
  database_ = std::move(opened);
}

void SettingsStore::Load() {
  Open();
  // Key by key, so that one broken value does not cost the others.
  bool damaged = false;
  // The cast makes each key text, so the std::get below finds a string.
  for (const Database::Row& key : database_->Run("SELECT CAST(key AS TEXT) FROM settings")) {
    try {
      for (const Database::Row& row : database_->Run("SELECT value FROM settings WHERE key = ?", {key[0]})) {
        values_[std::get<std::string>(key[0])] = row[0];
      }
    } catch (const DatabaseError& error) {
      damaged = damaged || error.damaged;
    }
  }
  // Thrown only after all keys were tried, so the constructor can rescue the readable values.
  if (damaged) throw DatabaseError("some values are broken", true);
}

void SettingsStore::Write(const std::set<std::string>& keys) {
  Open();
  database_->Transaction([&] {
    for (const std::string& key : keys) {
      // A key absent from values_ is only deleted; one that is present is deleted and inserted
      // anew. The transaction keeps other readers from seeing the gap.
      database_->Run("DELETE FROM settings WHERE key = ?", {key});
      if (HasKey(key)) database_->Run("INSERT INTO settings VALUES (?, ?)", {key, values_.at(key)});
    }
  });
}

std::filesystem::path SettingsStore::StartAfresh() {
  // Closes the connection before the file is renamed, and makes the next Write open a new one.
  database_.reset();
  for (const auto& [key, value] : values_) changed_.insert(key);
  try {
    std::filesystem::path aside = SetFileAside(file_);
    LogWarning("The damaged settings store is kept as {}", aside.string());
    return aside;
  } catch (const std::system_error& error) {
    LogError("The damaged settings store cannot be moved: {}", error.what());
    // An empty path means the file is still in place, and the next Open tries it again.
    return {};
  }
}

}  // namespace tevra::platform
