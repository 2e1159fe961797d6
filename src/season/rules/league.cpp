/*
 * Holds the league's teams, groups them by division, ranks them and books their results. Divisions
 * point to the league's own team records, so a booked result shows in groups made earlier, though
 * their order does not follow. There are two rankings: `Standings` goes by wins alone, while
 * `SortForSeeding` also counts points scored.
 */
#include "season/rules/league.h"

#include <fmt/format.h>
#include <algorithm>
#include <stdexcept>

namespace tevra {

// Names must be unique across districts, because lookups go by name alone.
void League::Add(const std::string& district, const std::string& name) {
  if (Find(name)) throw std::invalid_argument("The league already has a team named " + name);
  teams_.push_back(std::make_shared<Team>(Team{.tName = name, .div = district}));
}

TeamPtr League::Find(const std::string& name) const {
  const auto found = std::ranges::find(teams_, name, &Team::tName);
  return found == teams_.end() ? nullptr : *found;
}

Team& League::at(const std::string& name) const {
  const TeamPtr team = Find(name);
  if (!team) throw std::out_of_range("The league has no team named " + name);
  return *team;
}

std::vector<std::string> League::Names() const {
  std::vector<std::string> names;
  for (const TeamPtr& team : teams_) names.push_back(team->tName);
  return names;
}

std::vector<Division> DivisionsOf(const League& league) {
  std::vector<Division> divisions;
  for (const TeamPtr& team : league.teams()) {
    auto division = std::ranges::find(divisions, team->div, &Division::name);
    // `insert` may move the whole list, so the iterator it returns has to replace the old one.
    // Divisions end up in the order in which their first team was added.
    if (division == divisions.end()) division = divisions.insert(division, {team->div, {}});
    division->teams.push_back(team);
  }
  return divisions;
}

std::vector<Division> Standings(const League& league) {
  std::vector<Division> divisions = DivisionsOf(league);
  for (Division& division : divisions) std::ranges::stable_sort(division.teams, std::greater(), &Team::win);
  return divisions;
}

bool OutranksForSeeding(const Team& first, const Team& second) {
  return first.win != second.win ? first.win > second.win : first.pointfor > second.pointfor;
}

// Teams level on wins and points swap each time they are compared, so their order depends on the
// rest. Two such teams alone end up reversed; with a weaker third team after them they swap twice
// and keep their order. A library sort could seed different teams.
void SortForSeeding(std::vector<TeamPtr>& teams) {
  for (size_t unsorted = teams.size(); unsorted > 1; --unsorted) {
    for (size_t i = 0; i + 1 < unsorted; ++i) {
      if (!OutranksForSeeding(*teams[i], *teams[i + 1])) std::swap(teams[i], teams[i + 1]);
    }
  }
}

// Adds to season totals, so each game must be booked once. A 17-10 gives `a` a win, 17 points for
// and 10 against.
void BookResult(Team& a, Team& b, int score_a, int score_b) {
  a.pointfor += score_a;
  a.pointagainst += score_b;
  b.pointfor += score_b;
  b.pointagainst += score_a;
  if (score_a == score_b) {
    ++a.tie;
    ++b.tie;
  } else {
    ++(score_a > score_b ? a : b).win;
    ++(score_a > score_b ? b : a).lost;
  }
}

// Ties appear only when there are any: "5-2", but "5-2-1" after one tie.
std::string RecordText(const Team& team) {
  const std::string record = fmt::format("{}-{}", team.win, team.lost);
  return team.tie == 0 ? record : fmt::format("{}-{}", record, team.tie);
}

}  // namespace tevra
