/*
 * Words the game cast and the statistics screen. Describe has DescribeYards write a line and a
 * summary from the outcome and the gain, then replaces the line alone for a kick-off, a field
 * goal, a touchdown or a punt. CountMiss and MostMissed work on one list of coverages with their
 * counts, which stays in order of first miss.
 */
#include "match/rules/play_report.h"

#include <fmt/format.h>
#include <algorithm>

#include "match/rules/series.h"

namespace tevra {
namespace {

std::string OnDown(int down, const std::string& what) { return Ordinal(down) + " Down, " + what; }

PlayReport DescribeYards(const ReportedPlay& play) {
  const std::string situation =
      fmt::format("{} & {} AT {} :", Ordinal(play.down), play.yards_to_go, play.abbreviation);
  // The direction carries the sign, so the number is absolute. A completed pass for 4 on second
  // and 7 gives the line "2nd Down, 4 yard Gain, pass complete", and the summary puts "2nd & 7
  // AT", the abbreviation and a colon before the same words.
  const auto both = [&](std::string_view direction, std::string_view cause) {
    const std::string what = fmt::format("{} yard {}, {}", std::abs(play.gain), direction, cause);
    return PlayReport{OnDown(play.down, what), situation + what};
  };

  switch (play.outcome) {
    // This outcome is worded as a penalty, in keeping with CostsADown, which lets it replay the
    // down.
    case EventState::Fumble:
      return both("Loss", play.personal_foul ? "Personal Foul Offense" : "Holding Offense");
    case EventState::Incomplete: return {OnDown(play.down, "incomplete pass"), ""};
    case EventState::Intercept:
    case EventState::TouchdownIntercept: return {InterceptionLine(play.down), ""};
    case EventState::Complete: return play.gain > 0 ? both("Gain", "pass complete") : PlayReport{};
    default: break;
  }
  if (play.gain > 0) return both("Gain", NameOf(play.outcome));
  if (play.outcome != EventState::TimeOut) return both("Loss", NameOf(play.outcome));
  return {both("Loss", "Delay of Game").line, situation + " yard Loss, Delay of Game"};
}

std::string KickAtGoalLine(const ReportedPlay& play) {
  // Tested first: the opponent's kick is reported as a score without a look at kick_good.
  if (play.by_opponent) return fmt::format("Field Goal Kick, {}'s score is {}", play.team, play.score);
  if (play.kick_good) return fmt::format("Field Goal attempt good, {} {}", play.team, play.score);
  return "Field Goal Missed from the " + play.ball_on + " yard line";
}

}  // namespace

PlayReport Describe(const ReportedPlay& play) {
  PlayReport report = DescribeYards(play);
  // The order ranks the cases: a field goal keeps its own line even if the touchdown flag is set,
  // and a touchdown hides a punt.
  if (play.outcome == EventState::KickoffReturn) {
    report.line = play.other_team + " Kick Off returned, touchback";
  } else if (play.outcome == EventState::KickFieldGoal) {
    report.line = KickAtGoalLine(play);
  } else if (play.touchdown) {
    report.line = TouchdownLine(play.team, play.score);
  } else if (play.outcome == EventState::Punt) {
    report.line = OnDown(play.down, fmt::format("{} {}yard punt, fair catch", play.team, play.punt_length));
  }
  return report;
}

std::string InterceptionLine(int down) { return OnDown(down, "Interception"); }

std::string TouchdownLine(const std::string& team, int score) {
  return fmt::format("TouchDown ,{}'s score is {}", team, score);
}

void CountMiss(MissedCoverages& missed, const std::string& coverage) {
  const auto known = std::ranges::find(missed, coverage, &MissedCoverages::value_type::first);
  if (known == missed.end()) {
    // New coverages go to the end; MostMissed relies on that to settle ties.
    missed.emplace_back(coverage, 1);
  } else {
    ++known->second;
  }
}

std::string MostMissed(const MissedCoverages& missed) {
  // The first of equal maxima wins: counts of 2, 3 and 3 pick the second coverage.
  const auto most = std::ranges::max_element(missed, {}, &MissedCoverages::value_type::second);
  return most == missed.end() ? "" : most->first;
}

std::string DescribeStatistics(const MatchStatistics& statistics) {
  std::string text = fmt::format("{} of {} PASSES ,{} TOUCHDOWN ", statistics.TotalCorrect,
                                 statistics.TotalPassesThrowed, statistics.TotalTouchDown);
  if (statistics.TotalInterception > 0)
    text += fmt::format(",{} INTERCEPTION ", statistics.TotalInterception);
  // Passes that were not correct bring the advice: 3 of 5 adds it, 5 of 5 does not.
  if (statistics.TotalCorrect != statistics.TotalPassesThrowed) {
    text += "\nQB YOU NEED HELP WITH UNDERSTANDING " + MostMissed(statistics.WrongAnsCoverage);
  }
  return text;
}

}  // namespace tevra
