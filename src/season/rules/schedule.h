// Who plays whom, where and when.
#pragma once

#include <string>
#include <vector>

#include "platform/core/random.h"
#include "platform/json/fields.h"
#include "platform/text/date.h"
#include "season/rules/league.h"

namespace tevra {

/// A level's schedule, with the numbers "1" to "n" in place of its teams.
struct MatchMakingData {
  struct Match {
    std::string teamA;
    std::string teamB;

    TEVRA_JSON_FIELDS(teamA, teamB)
  };
  struct Week {
    std::vector<Match> matchList;

    TEVRA_JSON_FIELDS(matchList)
  };

  std::vector<Week> weekList;

  TEVRA_JSON_FIELDS(weekList)
};

/// A game of the regular season, or a week off.
struct Fixture {
  static Fixture Bye() { return {.isByeWeek = true, .teamA = "", .teamB = ""}; }

  bool Involves(const std::string& team) const { return teamA == team || teamB == team; }
  /// Empty for a bye.
  const std::string& OpponentOf(const std::string& team) const { return teamA == team ? teamB : teamA; }
  bool IsHomeOf(const std::string& team) const { return teamA == team ? aHome : !aHome; }

  bool isByeWeek = false;
  std::string teamA;
  std::string teamB;
  int scoreTeamA = 0;
  int scoreTeamB = 0;
  bool aHome = false;
};

/// Two teams that meet in a week, which counts from 1.
struct Pairing {
  int week = 0;
  std::string teamA;
  std::string teamB;
};

/// The length of a level's regular season.
int WeeksOf(SeasonLevel level);

/// Deals the teams to the plan's numbers by chance. Throws on a number that stands for no team.
std::vector<Pairing> DrawPairings(const MatchMakingData& plan, std::vector<std::string> teams,
                                  platform::Random& random);
/// Gives the game to the team with fewer home games, or else to `b`, and counts it. True when `a` hosts.
bool AssignHomeGame(Team& a, Team& b);

/// The first such day after `start`, which itself never counts.
platform::Date NextWeekday(platform::Date start, platform::DayOfWeek day);
/// The day of a week's games, as the level's schedule writes it.
std::string MatchDateText(SeasonLevel level, int year, int week);
/// "vs THE OWLS" at home, "at THE OWLS" away.
inline std::string NextGameText(const std::string& opponent, bool at_home) {
  return (at_home ? "vs " : "at ") + opponent;
}

}  // namespace tevra
