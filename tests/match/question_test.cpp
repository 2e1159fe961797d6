/*
 * Checks the rules behind a question and its outcome as plain functions, with no scene and with
 * the draw passed in as a number. The order follows a play: the situation picks a table, a draw
 * picks a family, the formation and hash mark narrow the coverages, the question is filled with
 * options, and the answer leads to a reward or a mishap. The cases sit mostly on either side of a
 * limit, so moving a limit by one breaks a test.
 */
#include "match/rules/question.h"
#include "match/rules/outcome.h"

#include <gmock/gmock.h>

namespace tevra {
namespace {

using enum BallHashPos;
using enum EnumData::typesOfDifficulty;
using testing::ElementsAre;

// The play's name is appended to the formation, so GUN RT arrives as GUN RT STICK and the rules
// have to find the formation within the longer name.
CalledPlay Call(const std::string& formation, BallHashPos hash, const std::string& book = "THREE STEP") {
  return {book, "STICK", formation + " STICK", formation + " STICK", hash};
}

TEST(CoverageChoice, GoesByTheSituationAndTheDraw) {
  EXPECT_FALSE(IsRedZone(35));
  for (const auto& [yard_line, band] : {std::pair{36, 0}, {40, 0}, {41, 1}, {45, 1}, {46, 2}, {50, 2}}) {
    EXPECT_EQ(RedZoneBand(yard_line), band) << yard_line;
  }
  // On second down 8 to go gives condition 0 and 7 gives 1; on fourth down the step lies between 6
  // and 5. A down of 0 falls back to condition 0.
  for (const auto& [down, to_go, condition] :
       {std::tuple{2, 8, 0}, {2, 7, 1}, {4, 6, 2}, {4, 5, 3}, {0, 1, 0}}) {
    EXPECT_EQ(DownAndDistanceCondition(down, to_go), condition) << down << " and " << to_go;
  }
  // The weights add up in order: A takes draws 0 to 49, B 50 to 79 and C 80 to 98. They total 99,
  // so a draw of 99 finds no family.
  const WeightedFamilies families{{"A", 50}, {"never", 0}, {"B", 30}, {"C", 19}};
  for (const auto& [draw, family] : {std::pair{49, "A"}, {50, "B"}, {79, "B"}, {80, "C"}}) {
    EXPECT_EQ(*FamilyForDraw(families, draw), family);
  }
  EXPECT_EQ(FamilyForDraw(families, 99), nullptr);
}

TEST(CoverageChoice, ReadsTheFormationFromItsName) {
  // The right hash mark mirrors the formation, turning RT into -LT. TRIPS HB names no side, so the
  // hash mark supplies it.
  const std::tuple<const char*, BallHashPos, const char*> tokens[] = {
      {"GUN RT", MIDDLE, "-RT"},
      {"GUN RT", RIGHTHASHMARK, "-LT"},
      {"GUN TRIPS HB", LEFTHASHMARK, "TRIPSRTHBRT"},
      {"GUN TRIPS HB", RIGHTHASHMARK, "TRIPSLTHBLT"},
      {"GUN FLIP DICE RT Y", MIDDLE, "DICE"},
      {"PISTOL TREY RT SQUEEZE", MIDDLE, "TREY"},
      {"DAISY SLOT", MIDDLE, "DAISY"}};
  for (const auto& [formation, hash, token] : tokens) EXPECT_EQ(FormationToken(Call(formation, hash)), token);

  const GameVariableData::ConditionPlayAlgo condition{"", {{"GUN TREY RT", {}}, {"GUN DICE RT", {}}}};
  const WeightedFamilies* dice = &condition.PlayAlgoCoverageData[1].coverDataForPlayAlgo;
  EXPECT_EQ(FamiliesAgainst(condition, Call("GUN DICE RT Y SQUEEZE", MIDDLE)), dice);
  // A name without GUN finds the GUN entry in the FIVE STEP book, but not in the THREE STEP book.
  EXPECT_EQ(FamiliesAgainst(condition, Call("DICE RT", MIDDLE, "FIVE STEP")), dice);
  EXPECT_EQ(FamiliesAgainst(condition, Call("DICE RT", MIDDLE)), nullptr);
}

TEST(CoverageChoice, KeepsToTheFamilyTheHashMarkAndTheFormation) {
  std::vector<PlayBooksData::Coverage> coverages;
  for (const char* name : {"COV-2-DICE L-M-HASH", "COV-2-DICE R-HASH", "COV-2 MAN-DICE R-HASH",
                           "COV-2-TREY R-HASH", "OFF-MAN-TREY R-HASH"}) {
    coverages.emplace_back().Name = name;
  }
  const auto candidates = [&](const char* family, const char* formation, BallHashPos hash, bool red_zone) {
    return CandidateCoverages(coverages, family, Call(formation, hash), red_zone);
  };
  // From the middle, a plain DICE takes the L-M-HASH coverage while DICE RT takes the R-HASH one.
  // In the red zone the formation is ignored, so TREY joins DICE, but COV-2 MAN still does not
  // count as COVER 2.
  EXPECT_THAT(candidates("COVER 2", "GUN DICE", MIDDLE, false), ElementsAre(0));
  EXPECT_THAT(candidates("COVER 2", "GUN DICE RT", MIDDLE, false), ElementsAre(1));
  EXPECT_THAT(candidates("COVER 2", "GUN DICE", RIGHTHASHMARK, true), ElementsAre(1, 3));
  EXPECT_THAT(candidates("OFF MAN", "TREY", RIGHTHASHMARK, false), ElementsAre(4));
  EXPECT_THAT(candidates("OFF MAN", "GUN DICE", RIGHTHASHMARK, true), ElementsAre(4));
  for (const auto& [coverage, family] : {std::pair{2, 1}, {3, 0}, {4, 3}}) {
    EXPECT_EQ(FamilyOfCoverage({"COVER 2", "COVER 2 MAN", "COVER 3", "OFF MAN"}, coverages[coverage].Name),
              family)
        << coverages[coverage].Name;
  }
}

TEST(Question, HasFourDifferentOptions) {
  const std::vector<std::string> all{"A", "B", "C", "D", "E", "F"};
  // B is left out because it is in the drawn list. The first four others are A, C, D and E, and
  // the answer X overwrites slot 1.
  EXPECT_THAT(MakeQuestion(all, {{"B", 100}}, "X", 1)->AllOptions, ElementsAre("A", "X", "D", "E"));
  EXPECT_THAT(MakeQuestion(all, {{"B", 100}}, "C", 0)->AllOptions, ElementsAre("C", "D", "E", "F"));
  // With A, B and C ruled out just D, E and F remain, too few to build a question.
  EXPECT_FALSE(MakeQuestion(all, {{"A", 30}, {"B", 30}, {"C", 40}}, "A", 0));
}

TEST(Outcome, RewardsARightAnswerByItsTime) {
  const struct {
    EnumData::typesOfDifficulty level;
    float milliseconds;
    int down, yard_line, draw;
    const char* reward;
  } cases[] = {{Rookie, 3400, 1, 0, 7, "ONE"},      {Rookie, 3400, 1, 0, 8, "TD_PASS"},
               {Rookie, 3500, 1, 0, 9, "TWO"},      {AllPro, 1600, 2, 0, 0, "THREE"},
               {AllPro, 2000, 3, 0, 0, "FOUR"},     {Collegiate, 4000, 4, 26, 0, "FIVE"},
               {Collegiate, 4000, 4, -5, 0, "SIX"}, {Collegiate, 4000, 4, -4, 0, "SEVEN"},
               {AllPro, 3000, 0, 0, 0, "THREE"}};
  // A draw of 8 turns the fastest Rookie answer into a touchdown pass, yet at 3500 ms even a 9
  // does not. On fourth down the spot decides: 26, -5 and -4 each give a different reward.
  for (const auto& answer : cases) {
    EXPECT_EQ(RewardFor(answer.milliseconds, ResponseBandsOf(answer.level), answer.down, answer.yard_line,
                        answer.draw),
              answer.reward);
  }
}

TEST(Outcome, PunishesAWrongAnswerFromTheSituationsRow) {
  const struct {
    int down, quarter, time_left, yard_line, row;
  } cases[] = {{1, 4, 5, 0, 0}, {2, 1, 5, 0, 1}, {4, 3, 5, 0, 2},  {2, 4, 5, 0, 3},
               {3, 2, 0, 0, 4}, {3, 5, 5, 0, 5}, {4, 2, 5, 26, 6}, {4, 4, 5, 25, 7}};
  for (const auto& play : cases) {
    EXPECT_EQ(NegativeRowFor(play.down, play.quarter, play.time_left, play.yard_line), play.row);
  }
  std::string drawn;
  for (int draw = 0; draw < kOutcomeDraws; ++draw) {
    const auto mishap = MishapForDraw({"", 0, 2, 4, 5, 7, 8}, draw);
    drawn += mishap ? std::to_string(static_cast<int>(*mishap)) : "-";
  }
  // The limits 2, 4, 5, 7 and 8 are inclusive: draws 0 to 2 give the first mishap, 3 and 4 the
  // second, 5 the third, 6 and 7 the fourth, 8 the fifth, and 9 none.
  EXPECT_EQ(drawn, "000112334-");
}

}  // namespace
}  // namespace tevra
