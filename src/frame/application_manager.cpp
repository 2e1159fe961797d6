/*
 * Carries the teams, saved records, bundles and sound switches across scene changes through one
 * surviving instance. The first object created becomes that instance and reads the saved match. A
 * later copy leaves it in place, waits for the menu, unloads the instance's bundles, has it read
 * the save again and destroys itself. The loading routines poll for managers that may appear later
 * than this object, so their results can arrive some frames after the call.
 */
#include "frame/application_manager.h"

#include "frame/final_game_flag.h"
#include "frame/game_modes.h"
#include "frame/ports.h"
#include "frame/save_manager.h"
#include "frame/scene_names.h"
#include "frame/settings_keys.h"
#include "platform/storage/settings_store.h"

namespace tevra {
namespace {

constexpr double kSaveManagerPoll = 0.2;
constexpr double kAudioManagerPoll = 0.1;

// In other scenes a toggle only stores the switch.
bool MenuSoundIsHeard() {
  const std::string& scene = Service<Scenes>().ActiveName();
  return scene == StringConstants::MAIN_MENU_UI_SCENE || scene == StringConstants::VIRTUAL_COACH_SCENE;
}

// Returns a copy, so a missing season gives empty names instead of a null to check.
SeasonMatchState Season() {
  const SeasonMatchState* season = Port<SeasonPort>().State();
  return season ? *season : SeasonMatchState{};
}

void Unload(std::shared_ptr<Bundle>& bundle) {
  // The holder is null before Unload runs, so the manager never points to an unloaded bundle.
  // Other owners keep the object, but it is unloaded for them too.
  if (bundle) std::exchange(bundle, nullptr)->Unload();
}

}  // namespace

// Empty in the default mode, and in the saved mode when no record was read.
std::string ApplicationManager::PlayerTeamName() const {
  switch (GameMode) {
    case GameModeEnum::SavedGame: return SavedData ? SavedData->PlayerTeamName : "";
    case GameModeEnum::QuickGame: return plTeamQmode;
    case GameModeEnum::SeasonMode: return Season().plTeam;
    default: return "";
  }
}

std::string ApplicationManager::AITeamName() const {
  switch (GameMode) {
    case GameModeEnum::SavedGame: return SavedData ? SavedData->AITeamName : "";
    case GameModeEnum::QuickGame: return oppTeamQmode;
    case GameModeEnum::SeasonMode: return Season().oppTeam;
    default: return "";
  }
}

// A switch that was never stored counts as on.
bool ApplicationManager::SoundBool() { return Prefs().GetInt(StringConstants::SoundPP, 1) == 1; }
bool ApplicationManager::MusicBool() { return Prefs().GetInt(StringConstants::MusicPP, 1) == 1; }
void ApplicationManager::SetSoundBool(bool on) { Prefs().SetInt(StringConstants::SoundPP, on ? 1 : 0); }
void ApplicationManager::SetMusicBool(bool on) { Prefs().SetInt(StringConstants::MusicPP, on ? 1 : 0); }

bool ApplicationManager::ToggleSound() {
  SetSoundBool(!SoundBool());
  if (MenuSoundIsHeard()) Port<SoundPort>().SetSoundMute(SoundBool());
  return SoundBool();
}

bool ApplicationManager::ToggleMusic() {
  LogInfo("MusicBool Value:1: {}", MusicBool() ? "True" : "False");
  SetMusicBool(!MusicBool());
  LogInfo("MusicBool Value:2: {}", MusicBool() ? "True" : "False");
  if (MenuSoundIsHeard()) Port<SoundPort>().SetMusicMute(MusicBool());
  return MusicBool();
}

void ApplicationManager::OnCreate() {
  // Comes before the check for an instance, so every load of the menu clears the flag, not just
  // the first.
  FinalGameFlag::IsFinalGame = false;
  if (instance) {
    // The routine runs on this copy, which is why it reaches the surviving fields through
    // instance.
    Start(IsBackFromGame());
    return;
  }
  instance = this;
  object().KeepAcrossScenes();
  FetchSaveData();
}

Routine ApplicationManager::GetSavedData() {
  while (!SaveDataManager::_Inst) co_await Seconds(kSaveManagerPoll);
  // Overwrites the earlier record even with nothing, so a save that has gone does not linger.
  SavedData = SaveDataManager::_Inst->SavedGameData();
  if (SavedData) Port<MenuPort>().EnableLoadGameButton();
  while (!Port<SoundPort>().HasAudioManager()) co_await Seconds(kAudioManagerPoll);
  // Waits for the audio manager come after the record is stored, so a late one does not hold back
  // the load button.
  Port<SoundPort>().SetMusicMute(MusicBool());
  Port<SoundPort>().SetSoundMute(SoundBool());
}

Routine ApplicationManager::GetSeasonModeSavedData() {
  while (!SaveDataManager::_Inst) co_await Seconds(kSaveManagerPoll);
  std::optional<SeasonModeSaveData> saved = SaveDataManager::_Inst->SeasonModeSavedGameData();
  isSavedSeasonGameAvailable = saved.has_value();
  if (saved) {
    ResumeSeason(std::move(*saved));
  } else {
    SeasonModeSavedData = {};
    LogInfo("Season Mode Manager = No Saved Data");
  }
}

void ApplicationManager::ResumeSeason(SeasonModeSaveData saved) {
  SeasonModeSavedData = std::move(saved);
  // Weeks count from 1, so a record with week 0 resumes in week 1.
  if (SeasonModeSavedData.currWeek == 0) SeasonModeSavedData.currWeek = 1;
  const auto level = static_cast<EnumData::typesOfDifficulty>(SeasonModeSavedData.gameDifficultyType);
  GameModes::Instance().SelectedDiffcultyLevel = level;
  LogInfo("<color=green>{}</color>", NameOf(level));
  SeasonPort& season = Port<SeasonPort>();
  // Without a live season state the name is not copied, but the steps after it still run.
  if (season.State()) season.State()->plTeam = SeasonModeSavedData.teamName;
  season.FillTeamNames();
  season.SGfillTeamModeMap();
  LogInfo("Season Mode Manager \n {}", SeasonModeSavedData.showString());
}

Routine ApplicationManager::IsBackFromGame() {
  while (!Port<MenuPort>().IsMenuReady()) co_await EndOfFrame();
  // These are the instance's bundles; the copy's own fields were never filled.
  Unload(instance->PlayerTeamAssets);
  Unload(instance->AITeamAssets);
  LogInfo("<color=green> IsBackFromGame</color>");
  if (IsUserQuitTheGame) Port<MenuPort>().SetScreen("ModeSelection");
  Port<SoundPort>().SetToMenu();
  instance->FetchSaveData();
  // Last, because the routine belongs to the object that it destroys.
  object().Destroy();
}

}  // namespace tevra
