// A match can be saved at any moment, but it resumes at the game cast with the user's team to act. The record
// therefore has to describe the nearest such moment.
#pragma once

#include "frame/records/saved_match.h"

namespace tevra {

/// What is under way and has no key in the record.
struct UnderWay {
  bool live_play = false;
  bool field_goal_in_the_air = false;
  bool field_goal_good = false;
  bool opponent_has_scored_or_driven = false;
  bool quarter_has_run_out = false;
};

/// A play or a field goal that is not over has not happened, and what the opponent has done is behind.
GameData ResumePoint(GameData now, const UnderWay& under_way);

/// The record's quarter ended before it was saved, so its break comes first.
bool IsBreakDue(const GameData& record);

}  // namespace tevra
