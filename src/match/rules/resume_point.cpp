/*
 * Rewrites a copy of the match record so that it can be resumed without the flags in UnderWay. The
 * order of the steps matters: the opponent's block comes last, so its Complete replaces an earlier
 * TimeOut.
 */
#include "match/rules/resume_point.h"

#include "match/rules/series.h"

namespace tevra {

using EnumData::EventState;

GameData ResumePoint(GameData now, const UnderWay& under_way) {
  if (under_way.live_play) now.CurrentEvent = EventState::TimeOut;
  if (now.CurrentEvent == EventState::KickoffReturn) now._currentYardLine = kKickOffTouchbackYardLine;
  // One past the total is the mark that IsBreakDue looks for: 301 of 300.
  if (under_way.quarter_has_run_out) now.matchCountdownTimer = now.totalTimeInSeconds + 1;

  if (under_way.field_goal_in_the_air) {
    now._CalculateKickoffReturn = false;
  } else if (now._CalculateKickoffReturn && under_way.field_goal_good) {
    // The record does not say how the kick went, but after an extra point the same kick-off is due.
    now._CalculateKickoffReturn = false;
    now._IsGoalKickAfterTouchDown = true;
  }

  if (under_way.opponent_has_scored_or_driven) {
    now.CurrentEvent = EventState::Complete;
    now.is_TouchDown = false;
    now.CurrentDown = 1;
    // Moved first, as the fields below derive from it: -50 becomes -48, with -38 to reach.
    now._currentYardLine = OutOfOwnEndZone(now._currentYardLine);
    now._YardvalOnFirstDown = now._currentYardLine;
    now.YardsToGoVal = kYardsToGain;
    now.YardsValueToBeCovered = now._currentYardLine + kYardsToGain;
  }
  return now;
}

bool IsBreakDue(const GameData& record) { return record.matchCountdownTimer > record.totalTimeInSeconds; }

}  // namespace tevra
