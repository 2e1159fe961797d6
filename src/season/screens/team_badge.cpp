/*
 * Looks up a team by name for the selected level, and writes its name, pictures, colours and
 * division to the parts that a badge has.
 */
#include "season/screens/team_badge.h"

#include <algorithm>

#include "frame/data_registry.h"
#include "frame/kit/surfaces.h"
#include "frame/team_colors.h"
#include "platform/text/letter_case.h"
#include "season/season_mode_manager.h"

namespace tevra {

const GameVariableData::TevraTeams& TeamLists() {
  return ClassReferencesData::instance->gameVariableData().teamData;
}

// The exact spelling is tried first and capitals second, so "Harbor" also finds a row named
// "HARBOR".
const GameVariableData::TeamRow* FindSeasonTeam(const std::string& name) {
  const SeasonLevel level = SeasonModeManager::Level();
  if (const GameVariableData::TeamRow* row = TeamLists().Find(level, name)) return row;
  return TeamLists().Find(level, ToUpper(name));
}

void TeamBadge::Show(const std::string& team) {
  const SeasonModeManager& season = *SeasonModeManager::instance;
  const GameVariableData::TeamRow* found = FindSeasonTeam(team);
  // An unknown team falls back to a default row instead of a null pointer, while the name still
  // shows the text passed in.
  const GameVariableData::TeamRow row = found ? *found : GameVariableData::TeamRow{};
  if (name) name->text = team;
  if (logo) logo->SetPicture(row.logoSprite);
  if (helmet) helmet->SetPicture(row.helmetSprite);
  // Colours go by the list's spelling, so a name found through its capitals gets them too.
  const TeamColors colors = ColorsOfTeam(row.nameOfTeam);
  if (ground) SetStripColor(*ground, colors.primary);
  if (trim) trim->color = colors.secondary;
  if (division) division->text = row.districtInfo;
  if (userMark) userMark->SetActive(team == season.plTeam);
}

}  // namespace tevra
