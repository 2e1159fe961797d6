#pragma once

#include <memory>
#include <optional>
#include <string>

#include "frame/records/saved_match.h"
#include "frame/records/saved_season.h"
#include "platform/scene.h"
#include "platform/storage/bundle.h"

namespace tevra {

/// What must outlive the change between the menu and a match. It sits alone on an object at the top of the
/// menu scene. The copy that each later load of that scene brings runs the return from the match and removes
/// itself.
class ApplicationManager : public Component {
 public:
  /// How the coming or running match takes its teams.
  enum class GameModeEnum { Default, SeasonMode, QuickGame, SavedGame };

  /// Empty in a scene that was opened without the menu before it.
  static inline Ref<ApplicationManager> instance;
  /// The user left the last match through the pause menu.
  static inline RunStatic<bool> IsUserQuitTheGame;

  std::string PlayerTeamName() const;
  std::string AITeamName() const;

  /// The stored switches; true is on.
  static bool SoundBool();
  static bool MusicBool();
  static void SetSoundBool(bool on);
  static void SetMusicBool(bool on);
  /// Each flips its switch and returns the new value. In a match the caller applies it to the sound.
  static bool ToggleSound();
  static bool ToggleMusic();

  /// For the developer's toggle of team bundles.
  void ToggleDLC(bool on) { UseDLC = on; }

  /// When the scene holds a save manager, these have read their record by the time they return.
  void FetchSaveSeasonData() { Start(GetSeasonModeSavedData()); }
  void FetchSaveData() { Start(GetSavedData()); }

  GameModeEnum GameMode = GameModeEnum::Default;
  std::string plTeamQmode;
  std::string oppTeamQmode;
  bool IsAtHomeQMode = false;

  std::optional<GameData> SavedData;
  /// The live record of the season: the stored one, or a fresh one.
  SeasonModeSaveData SeasonModeSavedData;
  bool isSavedSeasonGameAvailable = false;
  /// A saved season could not be read and was set aside, and the user has not been told yet.
  bool isSavedSeasonSetAside = false;

  /// Null when no bundle is loaded.
  std::shared_ptr<Bundle> PlayerTeamAssets;
  std::shared_ptr<Bundle> AITeamAssets;
  bool UseDLC = false;

 private:
  void OnCreate() override;
  Routine GetSavedData();
  Routine GetSeasonModeSavedData();
  Routine IsBackFromGame();
  void ResumeSeason(SeasonModeSaveData saved);
};

}  // namespace tevra
