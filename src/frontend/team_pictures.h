// Choosing a team's pictures for the versus screen. All of them are resource names, empty for none.
#pragma once

#include "frame/records/match_tables.h"

namespace tevra {

using TeamRows = std::vector<const GameVariableData::TeamRow*>;

/// A level's rows, by its number. An unknown level has none.
TeamRows RowsOfLevel(const GameVariableData::TevraTeams& teams, int level);

struct TeamPictures {
  std::string helmet;
  /// The helmet was drawn facing left, and needs no mirror to do so.
  bool flipped = false;
  std::string stadium;
  std::string logo;
};

/// From the level's list, and what that lacks from the play-off list. Names match in any letter case, and the
/// last match wins. Only a team at home takes its flipped helmet.
TeamPictures FindTeamPictures(const GameVariableData::TevraTeams& teams, const std::string& name, int level,
                              bool at_home);

}  // namespace tevra
