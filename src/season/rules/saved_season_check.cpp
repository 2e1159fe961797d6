/*
 * Decides whether a save and the team lists agree. The level's team names are gathered first, the
 * regular season is checked against them in every case, and the bracket only when the save is in
 * the play-offs. The checks change nothing, and the first failure ends them with false.
 */
#include "season/rules/saved_season_check.h"

#include <algorithm>
#include <set>

#include "season/rules/bracket.h"
#include "season/rules/schedule.h"

namespace tevra {
namespace {

using Names = std::set<std::string>;

bool ScheduleFits(const SeasonModeSaveData& saved, const Names& league, int last_week) {
  const auto is_week = [last_week](int week) { return week >= 1 && week <= last_week; };
  Names scheduled;
  std::set<int> weeks;
  for (const auto& game : saved.saveMatchDataList) {
    scheduled.insert({game.teamA, game.teamB});
    weeks.insert(game.week);
  }
  // As many distinct weeks as last_week, all between 1 and last_week, mean that none is missing:
  // for 10 weeks the set has to be exactly 1 to 10.
  return scheduled == league && std::ssize(weeks) == last_week && std::ranges::all_of(weeks, is_week) &&
         saved.currWeek <= last_week &&
         std::ranges::all_of(saved.CompletedMatchDataList, is_week,
                             &SeasonModeSaveData::NormalMatchesResultData::week);
}

bool BracketFits(const SeasonModeSaveData& saved, const Names& league, SeasonLevel level, int stage) {
  Bracket bracket;
  for (const PlayOffTeamNum& entry : saved.PlayoffTeamNumList) {
    // An entry without a team is refused before its name is read.
    if (!entry.t || !league.contains(entry.t->tName)) return false;
    bracket.teams.push_back(entry.t);
  }
  if (bracket.size() != BracketSize(level, stage)) return false;
  const int user = bracket.NumberOf(saved.teamName);
  // A user who is still in needs a bracket number and, before the final stage, an opponent too; 0
  // stands for none.
  return saved.hasLostPlayOff || (user != 0 && (stage == kFinalStage || OpponentNumber(bracket, user) != 0));
}

bool OtherHalfFits(const SeasonModeSaveData& saved, const GameVariableData::TevraTeams& lists,
                   SeasonLevel level, int stage) {
  const auto is_known = [&](const std::string& name) { return lists.Find(level, name) != nullptr; };
  return std::ssize(saved.playOffLeftTeamsList) == BracketSize(level, stage) &&
         std::ranges::all_of(saved.playOffLeftTeamsList, is_known);
}

}  // namespace

bool FitsTeamLists(const SeasonModeSaveData& saved, const GameVariableData::TevraTeams& lists) {
  const auto level = static_cast<SeasonLevel>(saved.gameDifficultyType);
  Names league;
  for (const GameVariableData::TeamRow* row : lists.OfLevel(level)) league.insert(row->nameOfTeam);
  if (!league.contains(saved.teamName) || !ScheduleFits(saved, league, WeeksOf(level))) return false;
  if (!saved.matchIsPlayoff) return true;

  if (saved.currentPlayOffCount < kFirstStage || saved.currentPlayOffCount > kTitleWon) return false;
  // A count past the final stage, up to kTitleWon, is checked against the final stage's bracket.
  const int stage = std::min(saved.currentPlayOffCount, kFinalStage);
  return BracketFits(saved, league, level, stage) &&
         (level == SeasonLevel::AllPro || OtherHalfFits(saved, lists, level, stage));
}

}  // namespace tevra
