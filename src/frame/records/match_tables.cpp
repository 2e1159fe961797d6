/*
 * Lets callers treat the team rows of every level alike, although each level stores its own row
 * type. The lists hold pointers to the shared base part of the rows and copy no team. Those
 * pointers lead into the vectors of the TevraTeams object, so they last only until it is destroyed
 * or its vectors change.
 */
#include "frame/records/match_tables.h"

namespace tevra {
namespace {

using TeamRow = GameVariableData::TeamRow;

template <class Row>
std::vector<const TeamRow*> AsTeamRows(const std::vector<Row>& rows) {
  std::vector<const TeamRow*> teams;
  teams.reserve(rows.size());
  for (const Row& row : rows) teams.push_back(&row);
  return teams;
}

}  // namespace

std::vector<const TeamRow*> GameVariableData::TevraTeams::OfLevel(EnumData::typesOfDifficulty level) const {
  switch (level) {
    case EnumData::typesOfDifficulty::Rookie: return AsTeamRows(tevraRookieTeam);
    case EnumData::typesOfDifficulty::Collegiate: return AsTeamRows(tevraColligeateTeam);
    case EnumData::typesOfDifficulty::AllPro: return AsTeamRows(tevraAllProTeam);
  }
  // Reached only by a value outside the three levels, which yields an empty list.
  return {};
}

const TeamRow* GameVariableData::TevraTeams::Find(EnumData::typesOfDifficulty level,
                                                  const std::string& name) const {
  // The two lists are temporary, but the pointer returned leads to the stored row and outlives
  // them. A name found in both gives the level's row.
  for (const auto& teams : {OfLevel(level), AsTeamRows(PlayOffteam)}) {
    for (const TeamRow* team : teams) {
      if (team->nameOfTeam == name) return team;
    }
  }
  return nullptr;
}

}  // namespace tevra
