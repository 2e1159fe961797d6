/*
 * Loads the season templates by asset name and picks a level's schedule; a level other than Rookie
 * or Collegiate gets the allPro one.
 */
#include "season/season_templates.h"

#include "frame/data_asset.h"

namespace tevra {

const SeasonTemplates& SeasonTemplates::Load() { return LoadDataAsset<SeasonTemplates>("SeasonTemplates"); }

const MatchMakingData& SeasonTemplates::ScheduleOf(SeasonLevel level) const {
  switch (level) {
    case SeasonLevel::Rookie: return rookieScheduleObj;
    case SeasonLevel::Collegiate: return collegiateScheduleObj;
    default: return allProScheduleObj;
  }
}

}  // namespace tevra
