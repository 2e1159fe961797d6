#pragma once

#include "season/rules/bracket.h"
#include "season/rules/schedule.h"

namespace tevra {

/// The data asset that seasons are made from.
struct SeasonTemplates {
  static const SeasonTemplates& Load();
  const MatchMakingData& ScheduleOf(SeasonLevel level) const;

  MatchMakingData rookieScheduleObj;
  MatchMakingData collegiateScheduleObj;
  MatchMakingData allProScheduleObj;
  PlayOffHeadingData playOffHeadingData;

  TEVRA_JSON_FIELDS(rookieScheduleObj, collegiateScheduleObj, allProScheduleObj, playOffHeadingData)
};

}  // namespace tevra
