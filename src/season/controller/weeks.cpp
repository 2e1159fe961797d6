// The regular season, week by week.
#include <algorithm>

#include "frontend/ui_manager.h"
#include "season/rules/simulation.h"
#include "season/screens/season_rows.h"
#include "season/season_mode_manager.h"

namespace tevra {

// The home side is drawn once and recorded. A season that is read back goes through
// `SGAddWeekMatch` with the recorded side, so it is not drawn again.
void SeasonModeManager::AddWeekMatch(int week, const std::string& teamA, const std::string& teamB) {
  const bool isAHome = AssignHomeGame(ModeTeamNameMap.at(teamA), ModeTeamNameMap.at(teamB));
  Record().saveMatchDataList.push_back({week, teamA, teamB, isAHome});
  SGAddWeekMatch(week, teamA, teamB, isAHome);
}

void SeasonModeManager::SGAddWeekMatch(int week, const std::string& teamA, const std::string& teamB,
                                       bool isAHome) {
  MatchWeekMap[week].push_back(
      std::make_shared<Match>(Match{.teamA = teamA, .teamB = teamB, .aHome = isAHome}));
}

// The user's map shares its matches with `MatchWeekMap`, so a score written through one shows in
// the other. A week without a game of the user gets a bye of its own, which keeps `at(currWeek)`
// valid for every week that has matches.
void SeasonModeManager::FillPlayerMatches() {
  PlTeamMatchMap.clear();
  for (const auto& [week, matches] : MatchWeekMap) {
    const auto own =
        std::ranges::find_if(matches, [this](const auto& match) { return match->Involves(plTeam); });
    if (own == matches.end()) LogInfo("WeekName =>{} Bye Week", week);
    PlTeamMatchMap[week] = own == matches.end() ? std::make_shared<Match>(Match::Bye()) : *own;
  }
  PrepareWeek();
}

/// Gets the versus screen and the standings ready for `currWeek`.
void SeasonModeManager::PrepareWeek() {
  oppTeam = PlTeamMatchMap.at(currWeek)->OpponentOf(plTeam);
  setHelmetsOnVsScreenRegular();
  updateHighSchoolStandingString();
}

void SeasonModeManager::setHelmetsOnVsScreenRegular() {
  const Match& match = *PlTeamMatchMap.at(currWeek);
  isAtMyHome = match.IsHomeOf(plTeam);
  // The user's team goes first, because that is the one which the screen marks.
  UIManager::instance->setUpVsScreen(plTeam, match.OpponentOf(plTeam), static_cast<int>(Level()), isAtMyHome);
}

// `SimulateGame` leaves the scores in the teams, and they are copied to the match from there. `a`
// and `b` must therefore be the match's teams A and B, in that order.
void SeasonModeManager::RunMatchSimulation(Match& m, Team& a, Team& b) {
  SimulateGame(a, b, Engine::Current().random());
  m.scoreTeamA = a.currMatchScore;
  m.scoreTeamB = b.currMatchScore;
}

void SeasonModeManager::MoveToNextMatch(int scorePlayer, int scoreAI) {
  // The scores arrive with the user's first, but the match keeps them by team. If the user is team
  // B and wins 21-14, `scoreTeamA` becomes 14 and `scoreTeamB` 21. In a bye week the scores passed
  // in are ignored.
  if (Match& own = *PlTeamMatchMap.at(currWeek); !own.isByeWeek) {
    own.scoreTeamA = own.teamA == plTeam ? scorePlayer : scoreAI;
    own.scoreTeamB = own.teamA == plTeam ? scoreAI : scorePlayer;
    Team& user = ModeTeamNameMap.at(plTeam);
    Team& opponent = ModeTeamNameMap.at(oppTeam);
    awardPointsToWinner(user, opponent, scorePlayer, scoreAI);
    user.currMatchScore = scorePlayer;
    opponent.currMatchScore = scoreAI;
  }
  // The rest of the week has to be played before the last-week branch below, because the seeding
  // reads these results.
  for (const auto& match : MatchWeekMap.at(currWeek)) {
    if (match->Involves(plTeam)) continue;
    RunMatchSimulation(*match, ModeTeamNameMap.at(match->teamA), ModeTeamNameMap.at(match->teamB));
  }

  if (currWeek == lastWeek) {
    LogInfo("Now running Curr Weeek last week");
    matchIsPlayOff = true;
    // Zero sends `PlayOffMatchHandler` to the first stage, which does not use the scores passed to
    // it. `currWeek` stays at the last week from here on.
    playOffMatchCnt = 0;
    DecidePlayOffFinalists();
    LogInfo("Decided Finalists");
    PlayOffMatchHandler(0, 0, true);
    return;
  }
  // `at` throws if the new week is missing from the user's map, so the schedule must have no gaps
  // up to `lastWeek`.
  oppTeam = PlTeamMatchMap.at(++currWeek)->OpponentOf(plTeam);
  if (oppTeam.empty()) LogInfo("IT IS BYEEE BYEE BYEE WEEK");
}

// `emplace` leaves an existing row in place, so a second row for a week is refused instead of
// replacing the first.
void SeasonModeManager::AddScheduleElementsAr(int week, MatchScheduleElement& row) {
  if (!scheduleElementsAr.emplace(week, ScheduleRow{row, row.line()}).second) {
    throw std::invalid_argument(fmt::format("Week {} has a row already", week));
  }
}

MatchScheduleElement& SeasonModeManager::RowOf(int week) const {
  return *scheduleElementsAr.at(week).element;
}

}  // namespace tevra
