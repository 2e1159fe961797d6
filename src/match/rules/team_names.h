// What is derived from a team's full name.
#pragma once

#include <string>

#include "frame/records/match_tables.h"

namespace tevra {

/// The three letters of the score bar.
std::string TeamAbbreviation(const std::string& name, EnumData::typesOfDifficulty level);
/// The folder of the team's art under "TeamData/".
std::string TeamFolder(const std::string& name, EnumData::typesOfDifficulty level);
/// The further reduction that gives the folder of an opponent or of a stadium.
std::string ReducedTeamFolder(std::string folder);
/// The logo of the first All Pro team whose name holds the team's folder, or else that of the team's own row.
std::string ScreenLogo(const GameVariableData::TevraTeams& teams, const std::string& name,
                       EnumData::typesOfDifficulty level);

}  // namespace tevra
