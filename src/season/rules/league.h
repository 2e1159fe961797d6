// The teams of one level, and how they rank.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/enum_data.h"
#include "frame/records/saved_season.h"

namespace tevra {

using SeasonLevel = EnumData::typesOfDifficulty;
using TeamPtr = std::shared_ptr<Team>;

/// Every team of a level, in the order of its team list.
class League {
 public:
  /// Throws when the name is taken.
  void Add(const std::string& district, const std::string& name);
  /// Null for an unknown name.
  TeamPtr Find(const std::string& name) const;
  /// Throws for an unknown name.
  Team& at(const std::string& name) const;
  const std::vector<TeamPtr>& teams() const { return teams_; }
  std::vector<std::string> Names() const;

 private:
  std::vector<TeamPtr> teams_;
};

struct Division {
  std::string name;
  std::vector<TeamPtr> teams;
};

/// In the order of their first teams, each with its teams in league order.
std::vector<Division> DivisionsOf(const League& league);
/// The divisions as the standings show them: most wins first, and league order among equals.
std::vector<Division> Standings(const League& league);

/// More wins, or as many and more points scored.
bool OutranksForSeeding(const Team& first, const Team& second);
/// Best first. Teams that are level change places at every comparison, which is how their tie is broken.
void SortForSeeding(std::vector<TeamPtr>& teams);

/// Adds a game's points, and its win, loss or tie, to both teams.
void BookResult(Team& a, Team& b, int score_a, int score_b);
/// "7-3", or "7-2-1" with a tie.
std::string RecordText(const Team& team);

}  // namespace tevra
