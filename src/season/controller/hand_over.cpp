// To a match and back. A saved match does not say what it was played for, so a key of the settings store
// beside it names the season's week or stage, for as long as that game has no result.
#include "frame/application_manager.h"
#include "frame/final_game_flag.h"
#include "frame/save_manager.h"
#include "frame/settings_keys.h"
#include "platform/storage/settings_store.h"
#include "season/screens/menu_calls.h"
#include "season/screens/season_rows.h"
#include "season/screens/season_schedule_screen.h"
#include "season/season_mode_manager.h"

namespace tevra {
namespace {

using Mode = ApplicationManager::GameModeEnum;
constexpr const char* kOwnerKey = StringConstants::SavedMatchOfSeasonPP;

Mode GameMode() { return ApplicationManager::instance->GameMode; }

std::string StageName(int stage) { return fmt::format("stage {}", stage); }

/// What the owner key holds for the game that a season is waiting for.
std::string NextGameOf(const SeasonModeSaveData& record) {
  return record.matchIsPlayoff ? StageName(record.currentPlayOffCount)
                               : fmt::format("week {}", std::max(record.currWeek, 1));
}

bool IsResumedSeasonMatch() { return GameMode() == Mode::SavedGame && Prefs().HasKey(kOwnerKey); }

/// The menu read the saved match before the match that has ended was taken off the disk.
void ForgetEndedMatch() {
  if (Prefs().HasKey(StringConstants::PlayerSavedDataPP)) return;
  ApplicationManager::instance->SavedData.reset();
  Port<MenuPort>().EnableLoadGameButton();
}

}  // namespace

void SeasonModeManager::OnMatchStarting() {
  if (GameMode() == Mode::SeasonMode) {
    FinalGameFlag::IsFinalGame = playOffMatchCnt == kFinalStage;
    return;
  }
  FinalGameFlag::IsFinalGame =
      IsResumedSeasonMatch() && Prefs().GetString(kOwnerKey) == StageName(kFinalStage);
  if (IsResumedSeasonMatch()) isAtMyHome = ApplicationManager::instance->SavedData.value().isPlayerHome;
}

std::vector<SettingsStore::Change> SeasonModeManager::OnMatchSaved() {
  if (GameMode() == Mode::SeasonMode) return {{kOwnerKey, NextGameOf(Record())}};
  if (!IsResumedSeasonMatch()) return {Disowning()};
  return {};
}

SettingsStore::Change SeasonModeManager::Disowning() { return {kOwnerKey, std::nullopt}; }

bool SeasonModeManager::HasSavedMatch() const {
  return Prefs().HasKey(StringConstants::PlayerSavedDataPP) &&
         Prefs().GetString(kOwnerKey) == NextGameOf(Record());
}

void SeasonModeManager::GameEnd(int scorePlayer, int scoreAI, bool realMatch) {
  LogInfo("Test");
  Start(GameEndUpdate(scorePlayer, scoreAI, realMatch));
}

void SeasonModeManager::startGameUpdate(const std::string& /*noOfPasses*/, int /*touchdowns*/,
                                        int /*interceptions*/, const std::string& /*coveragesFailed*/,
                                        int scorePlayer, int scoreAI, bool hasPlayed) {
  isGameStarted = true;
  Start(GameEndUpdate(scorePlayer, scoreAI, hasPlayed));
}

Routine SeasonModeManager::GameEndUpdate(int scorePlayer, int scoreAI, bool realMatch) {
  LogInfo("<color=blue> Game End Update MainMenuLoaded </color>{}", MainMenuLoaded ? "True" : "False");
  while (!MainMenuLoaded) co_await NextFrame();
  if (IsResumedSeasonMatch()) ReopenSeasonOfSavedMatch();
  // The match that has ended may have been a saved one. It goes in the same commit as its result, so that
  // a crash at any instant leaves the one or the other.
  if (GameMode() != Mode::SeasonMode || MatchWeekMap.empty() || HasEnded()) {
    if (Prefs().HasKey(StringConstants::PlayerSavedDataPP)) SaveDataManager::_Inst->DeleteSavedGame();
    ForgetEndedMatch();
    co_return;
  }

  // Saving a match sets the week in memory back to the first.
  currWeek = std::max(Record().currWeek, 1);
  SeasonScheduleScreen& schedule = *UIManager::instance->seasonScheduleScript;
  schedule.AddScheduleElementsToScreen();
  saves_held_ = true;
  RecordResult(scorePlayer, scoreAI, realMatch);
  Record().currWeek = currWeek;
  saves_held_ = false;
  Save({SaveDataManager::SavedGameDeletion(), Disowning()});
  ForgetEndedMatch();
  schedule.Refresh();
}

/// A match can be resumed with no season in memory, so the season is read again. If it is waiting for that
/// match, the game mode becomes the season's.
void SeasonModeManager::ReopenSeasonOfSavedMatch() {
  ApplicationManager& application = *ApplicationManager::instance;
  clearAllData();
  application.FetchSaveSeasonData();
  if (!SavedSeasonFits() || Prefs().GetString(kOwnerKey) != NextGameOf(Record())) return;
  application.GameMode = Mode::SeasonMode;
  UIManager::instance->SGcallGenerateSchedule();
}

void SeasonModeManager::RecordResult(int scorePlayer, int scoreAI, bool realMatch) {
  RowOf(currWeek).setResultText(fmt::format("{} - {}", scorePlayer, scoreAI));
  RowOf(currWeek).removeCurrentMatch();
  Record().CompletedMatchDataList.push_back({currWeek, scorePlayer, scoreAI});

  if (currWeek >= lastWeek) {
    enablePlayOffScreens(!matchIsPlayOff);
  } else {
    ShowScreen(ScreenNames::kSchedule);
  }
  if (!matchIsPlayOff) {
    MoveToNextMatch(scorePlayer, scoreAI);
  } else if (scorePlayer >= scoreAI) {
    PlayOffMatchHandler(scorePlayer, scoreAI, realMatch);
  } else {
    Record().hasLostPlayOff = true;
    ShowEnding();
  }
  if (!matchIsPlayOff) {
    PrepareWeek();
    RowOf(currWeek).setCurrentMatch();
  }
}

}  // namespace tevra
