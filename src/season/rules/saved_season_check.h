#pragma once

#include "frame/records/match_tables.h"
#include "frame/records/saved_season.h"

namespace tevra {

/// Whether a saved season can be played on with these team lists: it has the level's teams and no others, a
/// game for every week, and in the play-offs a whole bracket for its stage.
bool FitsTeamLists(const SeasonModeSaveData& saved, const GameVariableData::TevraTeams& lists);

}  // namespace tevra
