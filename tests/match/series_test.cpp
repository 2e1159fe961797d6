/*
 * Checks the rules of the match as plain functions, without an engine: how a play moves the down,
 * where the ball may lie, how likely a kick is, what follows a play and what a saved match resumes
 * with. Most tests run a table of inputs and expected results, with values on both sides of each
 * limit.
 */
#include "match/rules/series.h"
#include "match/rules/continue_decision.h"
#include "match/rules/kicks.h"
#include "match/rules/resume_point.h"

#include <gtest/gtest.h>

namespace tevra {
namespace {

using enum EnumData::EventState;

// Reaching the last number of a series starts a new one ten yards long: {3, 0, 10} with the ball
// at 10 becomes {1, 10, 20}. Short of it, a play that costs a down only raises the count, which
// stops at 5. Down 0 opens a series wherever the ball lies, so -25 gives {1, -25, -15}.
TEST(Series, MovesTheDownByTheOutcome) {
  const struct {
    Series before;
    int yard_line;
    EnumData::EventState outcome;
    // A completion that was not thrown costs no down, but a sack does although nothing was thrown.
    // Fumble and TimeOut cost none even with a throw.
    bool thrown;
    Series after;
  } cases[] = {
      {{2, 0, 10}, 5, Complete, true, {3, 0, 10}},   {{3, 0, 10}, 10, Complete, true, {1, 10, 20}},
      {{1, 0, 10}, 0, Incomplete, true, {2, 0, 10}}, {{4, 0, 10}, -6, Sack, false, {5, 0, 10}},
      {{5, 0, 10}, -6, Sack, false, {5, 0, 10}},     {{3, 0, 10}, -15, Fumble, true, {3, 0, 10}},
      {{2, 0, 10}, -5, TimeOut, true, {2, 0, 10}},   {{0, 30, 40}, -25, Complete, true, {1, -25, -15}},
      {{2, 0, 10}, 3, Complete, false, {2, 0, 10}},
  };
  for (const auto& play : cases) {
    EXPECT_EQ(AfterPlay(play.before, play.yard_line, CostsADown(play.outcome, play.thrown)), play.after)
        << NameOf(play.outcome) << " to " << play.yard_line;
  }
}

TEST(Series, KeepsTheBallOnTheField) {
  EXPECT_EQ(AfterDelayOfGame(-44, 5), -49);
  // Five yards back from -45 would be -50, the goal line, so the ball stays where it is.
  EXPECT_EQ(AfterDelayOfGame(-45, 5), -45);
  EXPECT_EQ(OutOfOwnEndZone(-49), -49);
  EXPECT_EQ(OutOfOwnEndZone(-50), -48);
  // A punt that comes down on the goal line or beyond it is a touchback; the opponent's 1 is still his.
  EXPECT_EQ(AfterPunt(9, 40), 49);
  // 10 + 40 is 50, the goal line itself, and 20 + 40 lies beyond it. Both come out at 30.
  EXPECT_EQ(AfterPunt(10, 40), 30);
  EXPECT_EQ(AfterPunt(20, 40), 30);
  EXPECT_EQ(HashMarkFor(5), BallHashPos::MIDDLE);
  // The limit belongs to the hash mark: 6.87 itself is no longer the middle.
  EXPECT_EQ(HashMarkFor(6.87f), BallHashPos::RIGHTHASHMARK);
  EXPECT_EQ(HashMarkFor(-6.87f), BallHashPos::LEFTHASHMARK);
}

TEST(FieldGoal, ChanceGoesByRangeAndPressure) {
  const struct {
    // Pressure begins at 30 seconds in quarter 2: yard 5 gives 30 with 31 seconds left and 50 with
    // 30. In quarter 1 even 5 seconds change nothing, and yard 10 still gives 30.
    int yard_line, quarter, seconds_left, chance;
  } cases[] = {{-1, 1, 100, 0}, {0, 2, 25, 100}, {10, 1, 5, 30},  {11, 3, 5, 75},
               {5, 2, 31, 30},  {5, 2, 30, 50},  {49, 4, 30, 65}, {30, 5, 10, 65}};
  for (const auto& kick : cases) {
    EXPECT_EQ(FieldGoalChance(kick.yard_line, kick.quarter, kick.seconds_left), kick.chance)
        << kick.yard_line;
  }
}

TEST(Continue, AlwaysLeadsSomewhere) {
  // Fields that a case leaves out keep their defaults. On fourth down each offer is made once, the
  // punt first when the ball is short of 15, and after both the ball is snapped. A fifth down
  // hands the ball over even when the clock would call for a field goal.
  const std::pair<AfterThePlay, NextStep> cases[] = {
      {{.down = 3}, NextStep::Snap},
      {{.down = 4, .yard_line = 14}, NextStep::OfferPunt},
      {{.down = 4, .yard_line = 15}, NextStep::OfferFieldGoal},
      {{.down = 4, .punt_offered = true}, NextStep::OfferFieldGoal},
      {{.down = 4, .punt_offered = true, .field_goal_offered = true}, NextStep::Snap},
      {{.outcome = Fumble, .down = 4, .punt_offered = true}, NextStep::Snap},
      {{.outcome = TimeOut, .down = 4, .yard_line = 15}, NextStep::Snap},
      {{.down = 5}, NextStep::HandOver},
      // The last half minute of a half.
      {{.quarter = 2, .seconds_left = 29}, NextStep::OfferFieldGoal},
      {{.quarter = 2, .seconds_left = 30}, NextStep::Snap},
      {{.quarter = 3, .seconds_left = 29}, NextStep::Snap},
      {{.yard_line = -1, .quarter = 4, .seconds_left = 29}, NextStep::Snap},
      {{.quarter = 4, .seconds_left = 29, .field_goal_offered = true}, NextStep::Snap},
      {{.down = 5, .quarter = 4, .seconds_left = 29}, NextStep::HandOver},
      // Scores and turnovers.
      {{.touchdown_pending = true}, NextStep::ExtraPoint},
      {{.outcome = KickFieldGoal, .ball_in_end_zone = true, .extra_point_kicked = true}, NextStep::KickOff},
      {{.outcome = KickFieldGoal, .down = 2, .field_goal_tried = true, .kick_good = true}, NextStep::KickOff},
      {{.outcome = KickFieldGoal, .down = 2, .field_goal_tried = true}, NextStep::HandOver},
      {{.outcome = Punt}, NextStep::HandOver},
      {{.outcome = KickoffReturn}, NextStep::HandOver},
      {{.outcome = Intercept}, NextStep::HandOver},
      {{.outcome = Intercept, .touchdown_pending = true, .opponent_scored = true}, NextStep::ReceiveKickOff},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(NameOf(DecideNextStep(cases[i].first)), NameOf(cases[i].second)) << "case " << i;
  }
}

TEST(ResumePoint, NeitherRepeatsNorSkipsAKick) {
  GameData tried;
  tried._CalculateKickoffReturn = true;
  // With the kick in the air both flags come back false, although the try was recorded and the
  // kick is known to be good. Once it is down, a good kick sets the second flag.
  const GameData in_the_air = ResumePoint(tried, {.field_goal_in_the_air = true, .field_goal_good = true});
  EXPECT_FALSE(in_the_air._CalculateKickoffReturn || in_the_air._IsGoalKickAfterTouchDown);
  EXPECT_TRUE(ResumePoint(tried, {.field_goal_good = true})._IsGoalKickAfterTouchDown);
  EXPECT_TRUE(ResumePoint(tried, {})._CalculateKickoffReturn);
}

}  // namespace
}  // namespace tevra
