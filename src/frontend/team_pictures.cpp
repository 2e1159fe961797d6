/*
 * Picks a team's helmet, stadium and logo by looking it up in two lists, the level's and the
 * play-offs'. PicturesIn gathers what one list offers, and FindTeamPictures fills the gaps in the
 * first from the second.
 */
#include "frontend/team_pictures.h"

#include "platform/text/strings.h"

namespace tevra {
namespace {

TeamPictures PicturesIn(const TeamRows& rows, const std::string& name, bool at_home) {
  TeamPictures pictures;
  for (const GameVariableData::TeamRow* row : rows) {
    if (platform::LowerCase(row->nameOfTeam) != platform::LowerCase(name)) continue;
    const bool flipped = at_home && !row->flipHelmetSprite.empty();
    pictures = {flipped ? row->flipHelmetSprite : row->helmetSprite, flipped, row->stadiumPic,
                row->logoSprite};
  }
  return pictures;
}

}  // namespace

TeamRows RowsOfLevel(const GameVariableData::TevraTeams& teams, int level) {
  using Level = EnumData::typesOfDifficulty;
  // Checked before the cast, so OfLevel is asked only for a level within the enum's range.
  const bool known = level >= static_cast<int>(Level::Rookie) && level <= static_cast<int>(Level::AllPro);
  return known ? teams.OfLevel(static_cast<Level>(level)) : TeamRows();
}

TeamPictures FindTeamPictures(const GameVariableData::TevraTeams& teams, const std::string& name, int level,
                              bool at_home) {
  TeamRows play_off_rows;
  for (const auto& row : teams.PlayOffteam) play_off_rows.push_back(&row);
  const TeamPictures league = PicturesIn(RowsOfLevel(teams, level), name, at_home);
  const TeamPictures play_offs = PicturesIn(play_off_rows, name, at_home);
  // Takes the helmet together with its flipped flag, since the two must come from the same row.
  // Stadium and logo are then settled one by one: a league row with a helmet but no stadium keeps
  // its helmet and borrows the play-off stadium.
  TeamPictures pictures = league.helmet.empty() ? play_offs : league;
  pictures.stadium = league.stadium.empty() ? play_offs.stadium : league.stadium;
  pictures.logo = league.logo.empty() ? play_offs.logo : league.logo;
  return pictures;
}

}  // namespace tevra
