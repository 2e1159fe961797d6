/*
 * Cuts a team's full name down to the score bar's letters, an art folder and a logo. TeamFolder
 * drops the words that belong to the level and puts the rest in lower case. ScreenLogo builds on
 * that folder, while ReducedTeamFolder takes a folder string and shortens it further.
 */
#include "match/rules/team_names.h"

#include "platform/core/log.h"
#include "platform/text/strings.h"

namespace tevra {

using EnumData::typesOfDifficulty;
using platform::LogInfo;
using platform::LowerCase;
using platform::Without;

std::string TeamAbbreviation(const std::string& name, typesOfDifficulty level) {
  // For All Pro "THE HAWKS" gives "HAW"; a name of fewer than three letters comes back whole.
  return (level == typesOfDifficulty::AllPro ? Without(name, "THE ") : name).substr(0, 3);
}

std::string TeamFolder(const std::string& name, typesOfDifficulty level) {
  switch (level) {
    case typesOfDifficulty::Rookie: return LowerCase(Without(name, "HIGH", " "));
    case typesOfDifficulty::Collegiate:
      return LowerCase(Without(name, " ", "UNIVERSITY", "COLLEGE", "A&T", "A&M", "CENTRAL", "TECH", "STATE"));
    case typesOfDifficulty::AllPro: return LowerCase(Without(name, "THE", " "));
  }
  return LowerCase(name);
}

std::string ReducedTeamFolder(std::string folder) {
  for (const char* school : {"high", "High"}) {
    if (!platform::Contains(folder, school)) continue;
    folder = Without(std::move(folder), school);
    LogInfo("Team Name{}", folder);
  }
  // A folder has lost its blanks already, so "of" after a university goes with it, and before "univ" alone
  // could leave it behind.
  return Without(std::move(folder), "Univ of", "univ of", "Univof", "univof", "Univ", "univ", "A & M",
                 "a & m", "Tech", "tech", "State", "state", "Institute", "institute", "College", "college",
                 " ");
}

std::string ScreenLogo(const GameVariableData::TevraTeams& teams, const std::string& name,
                       typesOfDifficulty level) {
  const std::string folder = TeamFolder(name, level);
  for (const auto& row : teams.tevraAllProTeam) {
    const std::string row_name = LowerCase(row.nameOfTeam);
    LogInfo("Logo Team Name{}", row_name);
    LogInfo("PlayerTeamName Team Name{}", name);
    // Both sides are in lower case here, and the first All Pro row that matches wins, whatever the
    // level.
    if (platform::Contains(row_name, folder)) return row.logoSprite;
  }
  // The fallback looks up the full name within its level; without such a row the logo name is
  // empty.
  const GameVariableData::TeamRow* own = teams.Find(level, name);
  return own ? own->logoSprite : "";
}

}  // namespace tevra
