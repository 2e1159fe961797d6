// Writing the season to its record, and taking it up from there again.
#include "frame/application_manager.h"
#include "frame/save_manager.h"
#include "frontend/settings_screen.h"
#include "season/rules/other_half.h"
#include "season/rules/saved_season_check.h"
#include "season/screens/season_rows.h"
#include "season/season_mode_manager.h"

namespace tevra {

SeasonModeSaveData& SeasonModeManager::Record() { return ApplicationManager::instance->SeasonModeSavedData; }

void SeasonModeManager::Save(const std::vector<SettingsStore::Change>& also) {
  if (saves_held_ || SaveDataManager::_Inst->SaveSeaonModeGame(Record(), also)) return;
  LogError("The season could not be saved");
  // The store keeps the whole commit and writes it again with its next write, and the season in memory is the
  // one that is shown meanwhile. What is still unwritten when the game closes is lost.
  SettingsScreen::_instance->ShowPopup(
      fmt::format("The season could not be saved. {}. The game keeps trying while it runs, but what is not "
                  "saved when it closes is lost.",
                  WhyNotSaved()));
}

bool SeasonModeManager::SavedSeasonFits() const { return FitsTeamLists(Record(), TeamData.value()); }

void SeasonModeManager::StorePlayOffs() {
  SeasonModeSaveData& record = Record();
  record.matchIsPlayoff = true;
  record.currentPlayOffCount = playOffMatchCnt;
  record.currPlayOffOppNum = currPlayOffOppNum;
  record.currPlayOffTeamNum = currPlayOffTeamNum;
  record.playOffOppTeam = oppTeam;
  record.playOffLeftTeamsList = playOffLeftTeams;
  record.playOffLeftLineUpList = playOffLeftLineUp;
  record.PlayoffTeamNumList.clear();
  for (const TeamPtr& team : PlayoffTeamNumList.teams) {
    record.PlayoffTeamNumList.push_back({std::to_string(record.PlayoffTeamNumList.size() + 1), team});
  }
  Save();
}

void SeasonModeManager::SGfillTeamModeMap() {
  for (const TeamPtr& saved : Record().modeMapTeamsData) {
    if (const TeamPtr team = saved ? ModeTeamNameMap.Find(saved->tName) : nullptr) *team = *saved;
  }
}

void SeasonModeManager::SGmoveToCurrentMatch(int week) {
  const SeasonModeSaveData& record = Record();
  matchIsPlayOff = record.matchIsPlayoff;
  for (const auto& result : record.CompletedMatchDataList) {
    RowOf(result.week).setResultText(fmt::format("{}-{}", result.scorePlayer, result.scoreAI));
  }
  currWeek = week;
  if (matchIsPlayOff) {
    enablePlayOffScreens(record.currentPlayOffCount == kFirstStage);
    SGPlayOffSetter();
  } else if (!isFinalGameDone) {
    PrepareWeek();
    RowOf(week).setCurrentMatch();
  }
}

void SeasonModeManager::SGPlayOffSetter() {
  const SeasonModeSaveData& record = Record();
  playOffMatchCnt = record.currentPlayOffCount;
  currPlayOffOppNum = record.currPlayOffOppNum;
  currPlayOffTeamNum = record.currPlayOffTeamNum;
  playOffLeftTeams = record.playOffLeftTeamsList;
  // A season saved without its drawn order keeps the order of the lists.
  const bool drawn = IsOtherHalfLineUp(Level(), record.playOffLeftLineUpList);
  playOffLeftLineUp = drawn ? record.playOffLeftLineUpList : OtherHalfUndrawnLineUp(Level());
  PlayoffTeamNumList = {};
  for (const PlayOffTeamNum& entry : record.PlayoffTeamNumList) PlayoffTeamNumList.teams.push_back(entry.t);

  if (HasEnded()) {
    oppTeam = record.playOffOppTeam;
    ShowEnding();
  } else {
    ShowStage(playOffMatchCnt);
    WriteBracketNames(playOffMatchCnt);
    TakeOpponent();
  }
  setHelmetsOnVsScreenPlayOff();
}

}  // namespace tevra
