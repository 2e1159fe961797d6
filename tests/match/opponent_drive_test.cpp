/*
 * Settles the opponent's drives from small hand-made tables and checks the resulting event, yard
 * line, points and report lines. With one row in a list the random draw has no choice, so the
 * expected results are exact.
 */
#include "match/rules/opponent_drive.h"

#include <gmock/gmock.h>

namespace tevra {
namespace {

using enum EnumData::typeOfAiEvents;
using testing::ElementsAre;

DriveRow Row(EnumData::typeOfAiEvents event, int yards = 0, int punt = 0) {
  DriveRow row;
  row.Event = event;
  row.EventBriefPlaysData = "___ yards";
  row.Completions = "caught";
  row.Incompletion = "dropped";
  row.Points = yards;
  row.PuntVal = punt;
  return row;
}

// The opponent moves towards -50. From 25 a 55 yard punt row ends at -30, and its brief is 55 - 40
// = 15 yards; from 10 a 60 yard row would reach -50, so it is a touchback at -30.
TEST(OpponentDrive, EndsAsItsRowSays) {
  const struct {
    DriveRow row;
    int from, to, points;
    const char *result, *brief;
  } cases[] = {
      {Row(TouchDown), 20, -25, 7, "TouchDown OWLS's score is 10", "70 yards"},
      {Row(Field_Goal), -40, -25, 3, "Field_Goal OWLS's score is 6", "10 yards"},
      {Row(Punt, 55, 40), 25, -30, 0, "OWLS 40 yard punt", "15 yards"},
      {Row(Punt, 60, 45), 10, -30, 0, "OWLS 45 yard punt ,TouchBack", "15 yards"},
      {Row(Interception, 30), 25, -5, 0, "Interception", "5 yards"},
  };
  platform::Random random;
  for (const auto& drive : cases) {
    ComputerSimulationEvents drives{{drive.row}, {}, {}, {}};
    const DriveResult result = SettleDrive(drives, {"OWLS", drive.from, 1, 0, 3, 10}, random);
    EXPECT_EQ(result.yard_line, drive.to);
    EXPECT_EQ(result.points, drive.points);
    EXPECT_THAT(result.lines, ElementsAre("dropped", "caught", drive.result, drive.brief));
  }
}

TEST(OpponentDrive, IsDrawnByHalfScoreAndClock) {
  // The lists serve the first half, a second half with the user ahead, one with the scores level,
  // and the last 60 seconds of quarters 2 and 4. Quarter 5 does not use the last one.
  ComputerSimulationEvents drives{{Row(Punt)}, {Row(Fumble)}, {Row(Interception)}, {Row(Stalled)}};
  const struct {
    int quarter, user_score, seconds_left;
    EnumData::typeOfAiEvents event;
  } cases[] = {{1, 7, 5, Punt},         {2, 7, 61, Punt},    {2, 7, 60, Stalled},    {3, 7, 5, Fumble},
               {3, 0, 5, Interception}, {4, 0, 60, Stalled}, {5, 0, 5, Interception}};
  platform::Random random;
  for (const auto& start : cases) {
    const DriveResult result = SettleDrive(
        drives, {"OWLS", 0, start.quarter, start.user_score, 0, 1.0 * start.seconds_left}, random);
    EXPECT_EQ(result.event, start.event) << start.quarter << " " << start.seconds_left;
    EXPECT_EQ(result.lines[2] == "OWLS drive stalled. End of Quarter", start.event == Stalled);
  }

  std::vector<DriveRow> rows(2);
  rows[0].MaxChancePercentage = 60;
  rows[1].MinChancePercentage = 50;
  rows[1].MaxChancePercentage = 90;
  // A draw of 55 is below the first row's 60 too, yet the later row wins. Upper bounds are
  // exclusive, so 90 fits neither row and falls back to the first.
  EXPECT_EQ(&DriveRowForDraw(rows, 55), &rows[1]);
  EXPECT_EQ(&DriveRowForDraw(rows, 90), &rows[0]);
}

}  // namespace
}  // namespace tevra
