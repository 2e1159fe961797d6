/*
 * Plays a mock season as soon as the component starts. It first enters the teams and the matches
 * of every week, then simulates week after week and logs the standings. The teams' totals and odds
 * carry over between matches, so early results shape later ones. Teams must be entered first,
 * because matches name them by key and look them up with at().
 */
#include "editor/trials/league_trial.h"

#include <array>

namespace tevra {
namespace {

using Team = TeamStandingLogic::Team;

constexpr int kTeams = 16;
/// By week. Counting from 0, a team meets the one whose number differs from its own in these bits, so
/// everyone plays once a week and no pair meets twice.
constexpr std::array kOpponentBits = {1, 2, 3, 4, 6, 5, 8, 9, 12, 13};

constexpr std::array kScores = {6, 7, 3};
constexpr int kRegulationMinutes = 60;
constexpr int kOvertimeMinutes = 15;
constexpr int kShortestDrive = 10;
constexpr int kLongestDrive = 14;

constexpr int kMatchesThatSetForm = 2;
constexpr int kPoorForm = 3;
constexpr int kGoodForm = 8;

void PlayPeriod(int minutes, Team& a, Team& b) {
  // Each pass is one drive that gives points to one side. At 10 to 14 minutes a drive, 60 minutes
  // hold five or six drives and 15 minutes hold two, so overtime does not stop at the first score
  // and can end level.
  for (; minutes > 0; minutes -= RandomInt(kShortestDrive, kLongestDrive + 1)) {
    const bool a_scores = RandomInt(1, a.winProb + b.winProb + 1) < a.winProb;
    const int points = kScores[RandomInt(0, kScores.size())];
    Team& scorer = a_scores ? a : b;
    scorer.currMatchScore += points;
    scorer.pointfor += points;
    (a_scores ? b : a).pointagainst += points;
  }
}

void CountMatch(Team& team, const Team& opponent) {
  if (team.currMatchScore > opponent.currMatchScore) ++team.win;
  if (team.currMatchScore < opponent.currMatchScore) ++team.lost;
  // Form is set once, right after the second match: two losses give 3, two wins give 8, anything
  // else keeps the odds as they were.
  if (++team.matchCount != kMatchesThatSetForm) return;
  if (team.lost == kMatchesThatSetForm) team.winProb = kPoorForm;
  if (team.win == kMatchesThatSetForm) team.winProb = kGoodForm;
}

}  // namespace

void TeamStandingLogic::OnStart() {
  for (int team = 1; team <= kTeams; ++team) teamList[std::to_string(team)] = {};
  for (int week = 1; const int bits : kOpponentBits) {
    for (int team = 0; team < kTeams; ++team) {
      const int opponent = team ^ bits;
      // Each pair turns up twice, once from either side; the test keeps one. With bits 6, numbers
      // 3 and 5 meet and are listed as teams 4 and 6.
      if (team < opponent) addMatchToList(week, std::to_string(team + 1), std::to_string(opponent + 1));
    }
    ++week;
  }
  for (auto& [week, matches] : matchWeekMap) {
    LogInfo("Standings After Week {}", week);
    for (Match& match : matches)
      runMatchSimulation(match, teamList.at(match.teamA), teamList.at(match.teamB));
    LogInfo("{}", Standings());
  }
}

void TeamStandingLogic::addMatchToList(int week, std::string a, std::string b) {
  matchWeekMap[std::to_string(week)].push_back({std::move(a), std::move(b)});
}

void TeamStandingLogic::runMatchSimulation(Match& m, Team& a, Team& b) {
  // Scores of the previous match are still in the teams and would decide this one if they were not
  // reset.
  a.currMatchScore = b.currMatchScore = 0;
  PlayPeriod(kRegulationMinutes, a, b);
  if (a.currMatchScore == b.currMatchScore) PlayPeriod(kOvertimeMinutes, a, b);
  m.scoreTeamA = a.currMatchScore;
  m.scoreTeamB = b.currMatchScore;
  CountMatch(a, b);
  CountMatch(b, a);
}

std::string TeamStandingLogic::Standings() const {
  std::string lines;
  for (const auto& [key, team] : teamList) {
    lines += fmt::format("Team{}  {}  {}  {}  {}  {}  \n", key, team.win, team.lost, team.tie, team.pointfor,
                         team.pointagainst);
  }
  return lines;
}

}  // namespace tevra
