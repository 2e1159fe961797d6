// The play-offs: who is in, who meets whom, and who goes on.
#pragma once

#include <string>
#include <vector>

#include "platform/json/fields.h"
#include "season/rules/league.h"

namespace tevra {

inline constexpr int kFirstStage = 1;
inline constexpr int kFinalStage = 4;
/// The stage counter once the final has been won.
inline constexpr int kTitleWon = 5;

/// The names of the four stages at each level.
struct PlayOffHeadingData {
  const std::string& Heading(SeasonLevel level, int stage) const;

  std::vector<std::string> rookiePlayoffHeadings;
  std::vector<std::string> collegiatePlayoffHeadings;
  std::vector<std::string> allproPlayoffHeadings;

  TEVRA_JSON_FIELDS(rookiePlayoffHeadings, collegiatePlayoffHeadings, allproPlayoffHeadings)
};

/// The league's teams that are still in the play-offs, numbered from 1. At All Pro that is the whole bracket.
/// At the other levels it is one half, whose winner meets the winner of the other half in the final.
struct Bracket {
  int size() const { return static_cast<int>(teams.size()); }
  /// Throws on a number that nobody holds.
  Team& at(int number) const { return *teams.at(number - 1); }
  /// 0 for a team that is not in.
  int NumberOf(const std::string& team) const;

  std::vector<TeamPtr> teams;
};

/// Two bracket numbers. A simulated game lists `first` first.
struct BracketGame {
  int first = 0;
  int second = 0;

  bool operator==(const BracketGame&) const = default;
};

/// The best two of every division. At Rookie each district keeps its own pair of numbers; above it the
/// numbers rise with wins. Throws when a division is missing or has a single team.
Bracket SeedBracket(const League& league, SeasonLevel level);
/// How many of the league's teams are in a stage.
int BracketSize(SeasonLevel level, int stage);

/// The games of the bracket's present stage, in the order in which they are played.
std::vector<BracketGame> GamesOf(const Bracket& bracket);
/// 0 for a number that has no game in this stage.
int OpponentNumber(const Bracket& bracket, int number);
/// The next stage's bracket, once the losers have been marked `isKicked`.
Bracket Survivors(const Bracket& bracket);

}  // namespace tevra
