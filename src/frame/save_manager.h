#pragma once

#include <optional>

#include "frame/records/saved_match.h"
#include "frame/records/saved_season.h"
#include "platform/scene.h"
#include "platform/storage/settings_store.h"

namespace tevra {

/// Keeps the saved match and the saved season in the settings store. Every scene that saves or loads holds
/// one.
class SaveDataManager : public Component {
 public:
  static inline Ref<SaveDataManager> _Inst;

  using Changes = std::vector<platform::SettingsStore::Change>;

  /// True once the new record is on the disk, together with the changes of `also`. Otherwise the old record
  /// and the keys of `also` are still as they were.
  bool SaveGame(const GameData& record, const Changes& also = {});
  /// The same, but a season that the disk refuses stays in the store as the one to read, and is written
  /// again, whole and with `also`, by the store's next write.
  bool SaveSeaonModeGame(const SeasonModeSaveData& record, const Changes& also = {});

  /// These take effect on the disk at once, or with the store's next write.
  void DeleteSavedGame();
  /// Also forgets which of the season's games a saved match belongs to and a result that the season has not
  /// taken, and makes the change of `also` in the same commit.
  void DeleteSeasonModeSavedGame(std::optional<platform::SettingsStore::Change> also = std::nullopt);
  /// For a commit with other keys.
  static platform::SettingsStore::Change SavedGameDeletion();

  /// A record that cannot be read counts as absent. Its bytes move to its key followed by ".unreadable".
  std::optional<GameData> SavedGameData();
  std::optional<SeasonModeSaveData> SeasonModeSavedGameData();

 private:
  void OnCreate() override;
  void Update() override;
};

/// Why the last save did not reach the disk, as the player is told it: a sentence without its full stop,
/// which says what he can do about it.
std::string WhyNotSaved();

}  // namespace tevra
