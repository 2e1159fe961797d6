#pragma once

#include <optional>

#include "frame/records/saved_match.h"
#include "frame/records/saved_season.h"
#include "platform/scene.h"

namespace tevra {

/// Keeps the saved match and the saved season in the settings store. Every scene that saves or loads holds
/// one.
class SaveDataManager : public Component {
 public:
  static inline Ref<SaveDataManager> _Inst;

  /// True once the new record is on the disk. Otherwise the old one is still there.
  bool SaveGame(const GameData& record);
  bool SaveSeaonModeGame(const SeasonModeSaveData& record);

  void DeleteSavedGame();
  void DeleteSeasonModeSavedGame();

  /// A record that cannot be read counts as absent. Its bytes move to its key followed by ".unreadable".
  std::optional<GameData> SavedGameData();
  std::optional<SeasonModeSaveData> SeasonModeSavedGameData();

 private:
  void OnCreate() override;
  void Update() override;
};

}  // namespace tevra
