/*
 * Settles the opponent's whole possession from one table row. SettleDrive picks the table by
 * quarter and score, draws a row, and swaps it for the stalling row when a half is nearly over.
 * The row's event then decides points, spot and wording. His yard lines fall toward -50, so his
 * gains are subtracted. DriveStory holds the text until the lines are gathered at the end.
 */
#include "match/rules/opponent_drive.h"

#include <fmt/format.h>

#include "match/rules/kicks.h"
#include "match/rules/periods.h"
#include "match/rules/series.h"
#include "platform/text/strings.h"

namespace tevra {
namespace {

using EnumData::typeOfAiEvents;

constexpr double kStallSeconds = 60;

/// The yards that a drive is said to have covered before its field goal.
int YardsBeforeFieldGoal(int yard_line, platform::Random& random) {
  const int to_goal = yard_line + kGoalLine;
  // From 20 the goal is 70 yards off and the draw starts at 50; from -20 the two are 30 and 20.
  int least = yard_line > 0 ? kGoalLine : to_goal - kYardsToGain;
  if (least < 1) least = kYardsToGain;
  return random.Int(least, to_goal);
}

/// Collects the words of a drive while its result is worked out.
struct DriveStory {
  // The sign is dropped because a turnover passes a yard line, which is negative in the user's
  // half.
  void FillInYards(int yards) { brief = platform::Replaced(brief, "___", std::to_string(std::abs(yards))); }

  std::string brief;
  std::string result;
};

void Score(int points, const DriveStart& start, DriveResult& drive, DriveStory& story) {
  drive.points = points;
  drive.yard_line = -kKickOffTouchbackYardLine;
  story.result += fmt::format(" {}'s score is {}", start.opponent, start.opponent_score + points);
}

void Punt(const DriveRow& row, const DriveStart& start, DriveResult& drive, DriveStory& story) {
  // Points is the net change of spot and PuntVal the kick alone, so their difference is what the
  // drive covered. With 50 and 40 the blank reads 10, and a ball at 20 ends at -30.
  story.FillInYards(row.Points - row.PuntVal);
  story.result = fmt::format("{} {} yard punt", start.opponent, row.PuntVal);
  drive.yard_line -= row.Points;
  if (drive.yard_line > -kGoalLine) return;
  drive.yard_line = -kTouchbackYardLine;
  story.result += " ,TouchBack";
}

}  // namespace

std::vector<DriveRow>& DriveRowsFor(ComputerSimulationEvents& drives, int quarter, bool user_leads) {
  if (quarter <= kHalfTimeQuarter) return drives.FirstHalfData;
  return user_leads ? drives.SecondHalfDataIfPlayerIsWinning : drives.SecondHalfDataIfCpuIsWinning;
}

const DriveRow& DriveRowForDraw(const std::vector<DriveRow>& rows, int draw) {
  // An empty table throws here. The result refers into `rows`, so it lives no longer than they do.
  const DriveRow* chosen = &rows.at(0);
  for (const DriveRow& row : rows) {
    if (row.MinChancePercentage <= draw && draw < row.MaxChancePercentage) chosen = &row;
  }
  return *chosen;
}

DriveResult SettleDrive(ComputerSimulationEvents& drives, const DriveStart& start, platform::Random& random) {
  // A level score is no lead, so after half-time it uses the rows for a winning opponent.
  const auto& rows = DriveRowsFor(drives, start.quarter, start.user_score > start.opponent_score);
  const DriveRow& drawn = DriveRowForDraw(rows, random.Int(0, 100));
  const bool stalled = start.seconds_left <= kStallSeconds && EndsAHalf(start.quarter);
  const DriveRow& row = stalled ? drives.StallingData.at(0) : drawn;

  DriveResult drive{row.Event, start.yard_line, 0, row.TimeSpend, stalled, {}};
  DriveStory story{row.EventBriefPlaysData, NameOf(row.Event)};
  if (stalled) {
    // Fills the blank here, since the Stalled case below adds no words and leaves the spot alone.
    story.FillInYards(random.Int(10, 30));
    story.result = start.opponent + " drive stalled. End of Quarter";
  }
  switch (row.Event) {
    case typeOfAiEvents::TouchDown:
      story.FillInYards(start.yard_line + kGoalLine);
      Score(kOpponentTouchdownPoints, start, drive, story);
      break;
    case typeOfAiEvents::Field_Goal:
      story.FillInYards(YardsBeforeFieldGoal(start.yard_line, random));
      Score(kFieldGoalPoints, start, drive, story);
      break;
    case typeOfAiEvents::Punt: Punt(row, start, drive, story); break;
    case typeOfAiEvents::Interception:
    case typeOfAiEvents::Fumble:
      drive.yard_line -= row.Points;
      story.FillInYards(drive.yard_line);
      break;
    case typeOfAiEvents::Stalled: break;
  }
  drive.lines = {row.Incompletion, row.Completions, story.result, story.brief};
  return drive;
}

std::string KickOffToUserLine(const std::string& user_team) {
  return user_team + " Kick Off returned- touchback";
}

}  // namespace tevra
