/*
 * Checks the words and names shown to the player: the report of a play, the statistics with their
 * advice, and the abbreviation, folder and logo found from a team's name. Everything runs on plain
 * values, and strings are compared exactly, so spaces and line breaks count.
 */
#include "match/rules/play_report.h"
#include "match/rules/team_names.h"

#include <gtest/gtest.h>

namespace tevra {
namespace {

using enum EnumData::EventState;
using enum EnumData::typesOfDifficulty;

TEST(PlayReport, TellsEachKindOfPlay) {
  // A loss is written as a positive number, so -7 reads "7 yard Loss". A completion without gain
  // says nothing at all, and an incomplete pass or an interception has a line but no summary. A
  // fumble is reported as a holding penalty.
  const struct {
    EventState outcome;
    int gain;
    const char *line, *summary;
  } cases[] = {
      {Complete, 12, "2nd Down, 12 yard Gain, pass complete", "2nd & 8 AT OWL :12 yard Gain, pass complete"},
      {Complete, 0, "", ""},
      {Incomplete, 0, "2nd Down, incomplete pass", ""},
      {Intercept, 9, "2nd Down, Interception", ""},
      {Sack, -7, "2nd Down, 7 yard Loss, Sack", "2nd & 8 AT OWL :7 yard Loss, Sack"},
      {Fumble, -10, "2nd Down, 10 yard Loss, Holding Offense",
       "2nd & 8 AT OWL :10 yard Loss, Holding Offense"},
      {TimeOut, -5, "2nd Down, 5 yard Loss, Delay of Game", "2nd & 8 AT OWL : yard Loss, Delay of Game"},
      {Punt, 40, "2nd Down, OWLS 40yard punt, fair catch", "2nd & 8 AT OWL :40 yard Gain, Punt"},
      {KickFieldGoal, 3, "Field Goal Missed from the 32 yard line",
       "2nd & 8 AT OWL :3 yard Gain, KickFieldGoal"},
  };
  for (const auto& play : cases) {
    // Each case is second down with 8 to go. The last value, "32", turns up only in the line of
    // the missed field goal.
    const PlayReport report = Describe(
        {play.outcome, 2, 8, play.gain, "OWLS", "OWL", "BISON", 6, false, false, false, false, 40, "32"});
    EXPECT_EQ(report.line, play.line);
    EXPECT_EQ(report.summary, play.summary);
  }
}

TEST(Statistics, AdviseOnTheCoverageMissedMostAndFirst) {
  MatchStatistics statistics;
  statistics.TotalPassesThrowed = statistics.TotalCorrect = 5;
  statistics.TotalTouchDown = 1;
  EXPECT_EQ(DescribeStatistics(statistics), "5 of 5 PASSES ,1 TOUCHDOWN ");

  // COVER 2 and COVER 3 are both missed twice, and COVER 2 was missed first, so it wins the tie.
  // COVER 0 came before both but was missed only once.
  for (const char* missed : {"COVER 0", "COVER 2", "COVER 3", "COVER 3", "COVER 2"}) {
    CountMiss(statistics.WrongAnsCoverage, missed);
  }
  statistics.TotalPassesThrowed = 10;
  statistics.TotalInterception = 2;
  EXPECT_EQ(DescribeStatistics(statistics),
            "5 of 10 PASSES ,1 TOUCHDOWN ,2 INTERCEPTION \nQB YOU NEED HELP WITH UNDERSTANDING COVER 2");
}

TEST(TeamNames, GiveAnAbbreviationAFolderAndALogo) {
  // A leading THE is passed over, so the letters come from RAVENS.
  EXPECT_EQ(TeamAbbreviation("THE RAVENS", AllPro), "RAV");
  EXPECT_EQ(TeamFolder("THE RAVENS", AllPro), "ravens");
  EXPECT_EQ(TeamFolder("EAGLES HIGH", Rookie), "eagles");
  EXPECT_EQ(TeamFolder("NORTH STATE UNIVERSITY", Collegiate), "north");
  // The letters "state" go even from inside a word, which leaves "smen".
  EXPECT_EQ(ReducedTeamFolder(TeamFolder("THE STATESMEN", AllPro)), "smen");
  // The college teams of the play-offs are only ever met as opponents.
  for (const auto& [team, folder] : {std::pair{"Univ of Rhinos", "rhinos"},
                                     {"Mongoose Univ", "mongoose"},
                                     {"Wildcats A & M Univ", "wildcats"},
                                     {"Penguins State", "penguins"},
                                     {"Phantoms Institute", "phantoms"},
                                     {"Jackrabbits College", "jackrabbits"}}) {
    EXPECT_EQ(ReducedTeamFolder(TeamFolder(team, Collegiate)), folder);
  }

  GameVariableData::TevraTeams teams;
  const auto add = [](auto& rows, const char* name, const char* logo) {
    rows.emplace_back().nameOfTeam = name;
    rows.back().logoSprite = logo;
  };
  add(teams.tevraAllProTeam, "THE OWLS", "pro owl");
  add(teams.tevraRookieTeam, "OWLS HIGH", "school owl");
  add(teams.tevraRookieTeam, "EAGLES HIGH", "eagle");
  // OWLS HIGH has a counterpart among the professional teams, THE OWLS, and takes its logo rather
  // than its own. EAGLES HIGH has none and keeps "eagle".
  EXPECT_EQ(ScreenLogo(teams, "OWLS HIGH", Rookie), "pro owl");
  EXPECT_EQ(ScreenLogo(teams, "EAGLES HIGH", Rookie), "eagle");
}

}  // namespace
}  // namespace tevra
