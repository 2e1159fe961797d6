// To a match and back. A saved match does not say what it was played for, so a key of the settings store
// beside it names the season's week or stage, for as long as that game has no result. A season's match that
// has been decided leaves its result under another key until the season has taken it.
#include <sstream>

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
constexpr const char* kResultKey = StringConstants::ResultOfSeasonMatchPP;
using IfRefused = SettingsStore::IfRefused;

/// The final score of a season's match that the season has not taken yet.
struct LeftResult {
  std::string game;
  int scorePlayer = 0;
  int scoreAI = 0;
};

std::string Written(const LeftResult& result) {
  return fmt::format("{} {} {}", result.scorePlayer, result.scoreAI, result.game);
}

std::optional<LeftResult> ResultLeftBehind() {
  if (!Prefs().HasKey(kResultKey)) return std::nullopt;
  std::istringstream text(Prefs().GetString(kResultKey));
  LeftResult result;
  if (!(text >> result.scorePlayer >> result.scoreAI >> std::ws)) return std::nullopt;
  std::getline(text, result.game);
  return result;
}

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

std::optional<std::string> SeasonModeManager::GameOfRunningMatch() const {
  if (GameMode() == Mode::SeasonMode) {
    if (MatchWeekMap.empty() || HasEnded()) return std::nullopt;
    return NextGameOf(Record());
  }
  if (IsResumedSeasonMatch()) return Prefs().GetString(kOwnerKey);
  return std::nullopt;
}

void SeasonModeManager::OnMatchDecided(int scorePlayer, int scoreAI, bool ownsSavedMatch) {
  std::vector<SettingsStore::Change> changes;
  decided_game_ = GameOfRunningMatch();
  if (decided_game_) changes.push_back({kResultKey, Written({*decided_game_, scorePlayer, scoreAI})});
  if (ownsSavedMatch) {
    changes.push_back(SaveDataManager::SavedGameDeletion());
    // A match that owns the saved match is the game that the key names, if any.
    if (Prefs().HasKey(kOwnerKey)) changes.push_back(Disowning());
  }
  // One that the disk refuses stays in memory, and goes with the season when it is saved.
  if (!changes.empty() && !Prefs().Commit(changes, IfRefused::Keep))
    LogError("The end of the match could not be saved yet");
}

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
  const std::optional<LeftResult> left = ResultLeftBehind();
  const std::optional<std::string> decided = std::exchange(decided_game_, std::nullopt);
  if (GameMode() != Mode::SeasonMode) {
    // The season that the match was played for takes its result as it is opened again. A result that an
    // earlier stop left waits for the player to open the season.
    if (left && left->game == decided) ReopenSeasonFor(left->game);
    ForgetEndedMatch();
    co_return;
  }
  if (MatchWeekMap.empty() || HasEnded()) {
    ForgetEndedMatch();
    co_return;
  }
  if (left && left->game == NextGameOf(Record())) {
    TakeResult(left->scorePlayer, left->scoreAI, true);
  } else {
    TakeResult(scorePlayer, scoreAI, realMatch);
  }
}

void SeasonModeManager::TakeResultLeftBehind() {
  const std::optional<LeftResult> left = ResultLeftBehind();
  if (!left || MatchWeekMap.empty() || HasEnded() || left->game != NextGameOf(Record())) return;
  TakeResult(left->scorePlayer, left->scoreAI, true);
}

void SeasonModeManager::TakeResult(int scorePlayer, int scoreAI, bool realMatch) {
  // Only the saved match of the game that now has its result goes, in the same commit as the result. Any
  // other saved match is the user's to resume.
  std::vector<SettingsStore::Change> done;
  if (HasSavedMatch()) done = {SaveDataManager::SavedGameDeletion(), Disowning()};
  if (Prefs().HasKey(kResultKey)) done.push_back({kResultKey, std::nullopt});

  // Saving a match sets the week in memory back to the first.
  currWeek = std::max(Record().currWeek, 1);
  SeasonScheduleScreen& schedule = *UIManager::instance->seasonScheduleScript;
  schedule.AddScheduleElementsToScreen();
  saves_held_ = true;
  RecordResult(scorePlayer, scoreAI, realMatch);
  Record().currWeek = currWeek;
  saves_held_ = false;
  Save(done);
  ForgetEndedMatch();
  schedule.Refresh();
}

/// A match can be resumed with no season in memory, so the season is read again. If it is waiting for that
/// match, the game mode becomes the season's.
void SeasonModeManager::ReopenSeasonFor(const std::string& game) {
  ApplicationManager& application = *ApplicationManager::instance;
  clearAllData();
  application.FetchSaveSeasonData();
  if (!SavedSeasonFits() || game != NextGameOf(Record())) return;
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
