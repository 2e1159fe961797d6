/*
 * Seeds the play-offs from the league's divisions and narrows the bracket stage by stage. A team's
 * number is its place in the list, so numbers change whenever `Survivors` builds the next bracket.
 * The pairing follows from the bracket's size alone, as the bracket does not know its stage.
 * Between `GamesOf` and `Survivors` the caller must mark the losers on the team records, which the
 * brackets share with the league.
 */
#include "season/rules/bracket.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tevra {
namespace {

// The order fixes the numbers: DISTRICT 4 gets 1 and 2, DISTRICT 8 gets 7 and 8. `GamesOf` pairs
// neighbours, so each district's best two meet first.
constexpr std::array kRookieDistricts{"DISTRICT 4", "DISTRICT 5", "DISTRICT 7", "DISTRICT 8"};
constexpr int kHalfBracketSize = 8;

/// All Pro opens with twelve teams, of which 1, 2, 9 and 10 wait for the winner of one game each.
constexpr int kWildCardBracketSize = 12;
constexpr std::array<BracketGame, 4> kWildCardGames{{{5, 6}, {3, 4}, {7, 8}, {11, 12}}};
// Puts each waiting team just before the two whose winner it meets, so that they are neighbours
// once the loser is gone. Each number must appear exactly once.
constexpr std::array kOrderAfterWildCards{1, 5, 6, 2, 3, 4, 9, 7, 8, 10, 11, 12};

// Takes the division by value, so sorting it leaves the caller's order alone.
void AddBestTwo(Division division, Bracket& bracket) {
  SortForSeeding(division.teams);
  bracket.teams.push_back(division.teams.at(0));
  bracket.teams.push_back(division.teams.at(1));
}

const Division& Named(const std::vector<Division>& divisions, const std::string& name) {
  const auto found = std::ranges::find(divisions, name, &Division::name);
  if (found == divisions.end()) throw std::out_of_range("The league has no division named " + name);
  return *found;
}

}  // namespace

const std::string& PlayOffHeadingData::Heading(SeasonLevel level, int stage) const {
  switch (level) {
    case SeasonLevel::Rookie: return rookiePlayoffHeadings.at(stage - 1);
    case SeasonLevel::Collegiate: return collegiatePlayoffHeadings.at(stage - 1);
    default: return allproPlayoffHeadings.at(stage - 1);
  }
}

int Bracket::NumberOf(const std::string& team) const {
  const auto found = std::ranges::find(teams, team, &Team::tName);
  return found == teams.end() ? 0 : static_cast<int>(found - teams.begin()) + 1;
}

Bracket SeedBracket(const League& league, SeasonLevel level) {
  const std::vector<Division> divisions = DivisionsOf(league);
  Bracket bracket;
  if (level == SeasonLevel::Rookie) {
    for (const char* district : kRookieDistricts) AddBestTwo(Named(divisions, district), bracket);
  } else {
    for (const Division& division : divisions) AddBestTwo(division, bracket);
    // Sorts upwards, so number 1 has the fewest wins. Teams level on wins keep the order of their
    // divisions.
    std::ranges::stable_sort(bracket.teams, {}, &Team::win);
  }
  return bracket;
}

// Stages 1 to 4 give 8, 4, 2 and 1, or 12, 8, 4 and 2 at All Pro. A stage below 1 would shift by a
// negative count, which is undefined.
int BracketSize(SeasonLevel level, int stage) {
  const int half = kHalfBracketSize >> (stage - kFirstStage);
  if (level != SeasonLevel::AllPro) return half;
  return stage == kFirstStage ? kWildCardBracketSize : 2 * half;
}

std::vector<BracketGame> GamesOf(const Bracket& bracket) {
  if (bracket.size() == kWildCardBracketSize) return {kWildCardGames.begin(), kWildCardGames.end()};
  std::vector<BracketGame> games;
  // Counts down in pairs: four teams give 4 against 3, then 2 against 1. A single team gives no
  // game, which is how `TakeOpponent` knows to look to the other half.
  for (int number = bracket.size(); number > 1; number -= 2) games.push_back({number, number - 1});
  return games;
}

int OpponentNumber(const Bracket& bracket, int number) {
  for (const BracketGame& game : GamesOf(bracket)) {
    if (game.first == number) return game.second;
    if (game.second == number) return game.first;
  }
  return 0;
}

// If 5, 4, 8 and 11 win the first games of twelve, the next bracket is 1, 5, 2, 4, 9, 8, 10, 11 by
// old number. Only the list is copied, so the `isKicked` marks stay on the teams.
Bracket Survivors(const Bracket& bracket) {
  Bracket next = bracket;
  if (bracket.size() == kWildCardBracketSize) {
    std::ranges::transform(kOrderAfterWildCards, next.teams.begin(),
                           [&](int number) { return bracket.teams[number - 1]; });
  }
  std::erase_if(next.teams, [](const TeamPtr& team) { return team->isKicked; });
  return next;
}

}  // namespace tevra
