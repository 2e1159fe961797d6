// The turns of a match at which a down, the ball or the screen could be lost.
#include "frame/data_registry.h"
#include "frame/records/opponent_drives.h"
#include "match/match_test.h"
#include "match/rules/opponent_drive.h"

namespace tevra {
namespace {

using enum EnumData::EventState;

class MatchFlow : public MatchTest {
 protected:
  MatchFlow() { KickOff(); }

  static std::pair<int, int> DownAndSpot() { return {Match().CurrentDown, Match().CurrentYardLine}; }
  void RunOutQuarter() {
    LeaveSeconds(-1);
    Clocks().ResumeTime();
    Step(1.1);
  }
};

TEST_F(MatchFlow, APlayMovesTheDownOnce) {
  Situate(1, 10, 0);
  RunPlay(Fumble);
  const int spot = Match().PersonalFoul ? -15 : -10;
  EXPECT_EQ(DownAndSpot(), std::pair(1, spot));
  Continue();

  // Going on at once after an incomplete pass must not bring its referee, or its game cast, back.
  RunPlay(Incomplete);
  Continue();
  Step(6);
  EXPECT_TRUE(CanTap("3 Step"));
  EXPECT_EQ(DownAndSpot(), std::pair(2, spot));

  RunOutQuarter();
  EXPECT_TRUE(Sees("End of Quarter 1"));
  Continue();
  EXPECT_EQ(DownAndSpot(), std::pair(2, spot));
  EXPECT_EQ(Match().CurrentDriveString.size(), 2u);
}

TEST_F(MatchFlow, TheGameClockHasOneShapeBeforeAndAfterItRuns) {
  // A quick game's quarter is under ten minutes, where a single digit would show.
  Enter(GameModeEnum::QuickGame);
  ReachPicker();
  WaitFor("05:00", 2);
}

TEST_F(MatchFlow, AQuarterThatEndsDuringAPlayWaitsForIt) {
  ReachQuestion();
  RunOutQuarter();
  AnswerFor(Incomplete);
  WaitFor("End of Quarter 1", 25);
  Step(10);
  Continue();
  EXPECT_EQ(Match().CurrentQuarter, 2);
  EXPECT_EQ(Match().CurrentDown, 2);
  EXPECT_TRUE(Sees("12:00"));

  Continue();
  ReachQuestion();
  EXPECT_GT(Clocks().matchCountdownTimer, 1);
}

TEST_F(MatchFlow, ATimeoutCallsOffThePlayAtAnyMoment) {
  Situate(2, 7, 10);
  const std::function<void()> moments[] = {
      [&] { LineUp(); },
      [&] { ReachQuestion(); },
      [&] { ReachQuestion(), AnswerFor(Intercept); },
      [&] {
        ReachQuestion(), AnswerFor(Intercept), WaitUntil([] { return *GameController::HasBallThrown; });
      },
  };
  for (const auto& reach_moment : moments) {
    Match().TimeoutVal = 3;
    reach_moment();
    Tap("Timeout");
    const double clock = Clocks().matchCountdownTimer;
    Step(10);
    EXPECT_EQ(Match().TimeoutVal, 2);
    EXPECT_EQ(Clocks().matchCountdownTimer, clock);
    EXPECT_FALSE(GameController::IsPaused);
    EXPECT_LT(Distance(BallPosition(), {0, 0.225f, 10}), 0.01f);
    Continue();
    ASSERT_TRUE(CanTap("3 Step"));
    EXPECT_EQ(DownAndSpot(), std::pair(2, 10));
  }
}

TEST_F(MatchFlow, ATimeoutStopsThePlayClockUntilItEnds) {
  Situate(1, 10, -20);
  Tap("Timeout");
  Step(30);
  EXPECT_TRUE(Sees("35"));
  Step(16);
  EXPECT_EQ(DownAndSpot(), std::pair(1, -20));
  EXPECT_GE(Clocks().currentPlayClockTimer, 34);

  // Once the timeout is over, the play clock runs again from its full length.
  Step(40);
  EXPECT_EQ(DownAndSpot(), std::pair(1, -25));

  // A play called during the timeout has its own play clock.
  Continue();
  Tap("Timeout");
  Continue();
  LineUp();
  Step(37);
  EXPECT_EQ(DownAndSpot(), std::pair(1, -30));

  // So has the user's first play after a timeout taken while the opponent had the ball.
  Match().TimeoutVal = 3;
  Continue();
  RunPlay(Intercept);
  Continue();
  ASSERT_TRUE(Match().IsAiPlaying);
  Tap("Timeout");
  MatchPlayer(*game).PlayUntil([] { return CanTap("3 Step"); });
  LineUp();
  Step(10);
  EXPECT_LT(Clocks().currentPlayClockTimer, Clocks().totalPlayClockTime - 5);
}

TEST_F(MatchFlow, ATimeoutEndsWithTheNextPlay) {
  Tap("Timeout");
  Continue();
  RunPlay(Incomplete);
  Step(5);
  // An incomplete pass stops the game clock, and the end of the timeout must not set it going.
  const double clock = Clocks().matchCountdownTimer;
  Step(45);
  EXPECT_EQ(Clocks().matchCountdownTimer, clock);
}

TEST_F(MatchFlow, ATimeoutAfterADeadBallCostsNeitherTimeNorYards) {
  // An incomplete pass and a penalty (the outcome Fumble of a wrong answer) stop the game clock, and their
  // game cast keeps the play clock waiting for the next play. The timeout may come once the game cast is up,
  // or while the referee still shows the call.
  for (const EventState dead : {Incomplete, Fumble}) {
    for (const bool before_the_cast : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, {} the game cast", NameOf(dead), before_the_cast ? "before" : "after"));
      Match().TimeoutVal = 3;
      ReachQuestion();
      AnswerFor(dead);
      if (before_the_cast) {
        WaitUntil([] { return !GameController::IsGamePlaying; }, 25);
        Step(1);
        ASSERT_FALSE(Match().IsGameCastShown);
      } else {
        WaitForReport();
        Step(5);
      }
      Tap("Timeout");
      const auto spot = DownAndSpot();
      const double clock = Clocks().matchCountdownTimer;
      Step(50);
      EXPECT_EQ(Clocks().matchCountdownTimer, clock) << "the timeout's end set the game clock going";
      Step(45);
      EXPECT_EQ(Clocks().matchCountdownTimer, clock);
      EXPECT_EQ(DownAndSpot(), spot) << "a delay of game after the timeout";
      Continue();
      ASSERT_TRUE(CanTap("3 Step"));
    }
  }
}

TEST_F(MatchFlow, ThePauseMenuStopsAPlayAndLetsItGoOn) {
  ReachQuestion();
  Tap("Pause");
  Step(20);
  EXPECT_EQ(Match().TotalPassesThrowed, 0);
  EXPECT_FALSE(CanTap("Answer") || CanTap("Continue"));
  Tap("Resume");
  AnswerFor(Sack);

  // The play ends while the menu, and so the game cast behind it, is on its way in.
  WaitUntil([] { return !GameController::IsPaused; });
  Tap("Pause");
  Match().OnPlayStop();
  Step(1);
  Tap("Resume");
  WaitFor("yard Loss, Sack");
  EXPECT_EQ(Match().CurrentDown, 2);
}

TEST_F(MatchFlow, ThePauseMenuOnItsWayOutOffersNoWayToLeave) {
  // Between plays and during one: a prompt raised as the drawer slides away would outlive it, or vanish
  // under the finger, and the match would run on behind it.
  for (const bool during_play : {false, true}) {
    if (during_play) LineUp();
    for (const char* way_out : {"Save", "Exit to menu", "Quit"}) {
      Tap("Pause");
      Step(1);
      Tap("Resume");
      const std::optional<SeenControl> button = FindControl(way_out);
      ASSERT_TRUE(button && button->enabled) << way_out;
      game->Tap(button->rect.Centre());
      Step(0.05);
      EXPECT_FALSE(Sees("Leave the match")) << way_out << (during_play ? " during a play" : "");
      if (CanTap("No")) game->Tap(FindControl("No")->rect.Centre());
      Step(1);
    }
  }
  WaitFor("Swipe up");
  SwipeUp();
  WaitFor("What is the Coverage ?");
}

TEST_F(MatchFlow, DelayOfGameCostsFiveYardsAndTheSnap) {
  LineUp();
  WaitFor("Delay Of Game", 40);
  SwipeUp();
  EXPECT_FALSE(Match().BallSnapped);
  WaitForReport();
  EXPECT_TRUE(Sees("1st Down, 5 yard Loss, Delay of Game"));
  Step(37);
  EXPECT_EQ(DownAndSpot(), std::pair(1, -30));
  EXPECT_EQ(Match().YardsToGoVal, 20);
}

TEST_F(MatchFlow, APuntCannotBeWaitedAway) {
  Situate(3, 10, -20);
  RunPlay(Incomplete);
  Continue();
  Tap("PuntYes");
  WaitForReport();
  Step(80);
  Continue();
  EXPECT_TRUE(Match().IsAiPlaying);
  EXPECT_EQ(Match().AI_CurrentYardLine, 20 - Match().RandomPuntYardVal);
}

TEST_F(MatchFlow, AKickOfferThatATimeoutOrABreakTakesAwayIsMadeAgain) {
  const std::function<void()> take_away[] = {[&] { Tap("Timeout"); },
                                             [&] {
                                               RunOutQuarter();
                                               WaitFor("End of Quarter 1");
                                               Continue();
                                             }};
  for (const auto& [yard_line, offer, not_offered] :
       {std::tuple{-20, "Do you want to punt?", "Kick a field goal?"},
        {20, "Kick a field goal?", "Do you want to punt?"}}) {
    for (const auto& take_offer_away : take_away) {
      // As after the fourth down that a declined offer leads to.
      Match().IsPuntShown = Match().IsFieldKickShow = false;
      Match().TimeoutVal = 3;
      Match().CurrentQuarter = 1;
      Situate(3, 10, yard_line);
      RunPlay(Incomplete);
      Continue();
      WaitFor(offer);
      take_offer_away();
      WaitForControl("Continue");
      Continue();
      EXPECT_TRUE(Sees(offer)) << yard_line;
      EXPECT_FALSE(Sees(not_offered)) << yard_line;
      Tap("No");
      WaitForControl("3 Step");
    }
  }
}

TEST_F(MatchFlow, APuntThatComesDownOnTheGoalLineIsATouchback) {
  Situate(3, 10, 10);
  RunPlay(Incomplete);
  Continue();
  Tap("PuntYes");
  Match().RandomPuntYardVal = 40;
  WaitForReport();
  Continue();
  // Left on his own goal line, a drive that goes nowhere would hand the user the ball in the end zone.
  EXPECT_EQ(Match().AI_CurrentYardLine, -30);
}

TEST_F(MatchFlow, ATouchdownLeadsToTheExtraPointAndTheKickOff) {
  Situate(4, 10, 0);
  ScoreTouchdown();
  EXPECT_TRUE(Sees("TouchDown ,KNIGHTS HIGH's score is 6"));
  Continue();
  WaitFor("Field Goal attempt good, KNIGHTS HIGH 7", 30);
  Continue();
  WaitForReport();
  Continue();
  EXPECT_EQ(Match().AI_CurrentYardLine, -25);
  EXPECT_EQ(Match().PlayerTeamScore, 7);
}

TEST_F(MatchFlow, TheUserKeepsTheBallAfterAnInterceptionIsReturned) {
  ReachQuestion();
  AnswerFor(TouchdownIntercept);
  CarryBallTo(-52);
  EXPECT_EQ(Match().AI_TeamScore, 7);
  EXPECT_EQ(Match().TotalInterception, 1);
  Continue();
  Tap("Timeout");
  Continue();
  EXPECT_TRUE(CanTap("3 Step"));
  EXPECT_EQ(DownAndSpot(), std::pair(1, -25));
}

TEST_F(MatchFlow, AKickOffDueAtHalfTimeIsDropped) {
  Match().CurrentQuarter = 2;
  Situate(2, 10, 0);
  LeaveSeconds(29);
  RunPlay(Incomplete);
  Continue();
  Tap("FieldGoalYes");
  RunOutQuarter();
  WaitFor("HALFTIME STATS", 30);
  EXPECT_EQ(Match().PlayerTeamScore, 3);
  Continue();
  WaitForReport();
  EXPECT_EQ(Match().AI_CurrentYardLine, -20);

  MatchPlayer(*game).PlayUntil([] { return CanTap("3 Step"); });
  RunPlay(Incomplete);
  Continue();
  EXPECT_TRUE(CanTap("3 Step"));
}

TEST_F(MatchFlow, NoOpponentDriveTakesAWholeQuarterFromTheUser) {
  // Each scene has its own copy of the drives, which a test may change.
  const auto drives = []() -> ComputerSimulationEvents& {
    return ClassReferencesData::instance->ComputerSimulationEvents();
  };
  std::map<EnumData::typeOfAiEvents, DriveRow> longest;
  for (const auto* rows : {&drives().FirstHalfData, &drives().SecondHalfDataIfPlayerIsWinning,
                           &drives().SecondHalfDataIfCpuIsWinning}) {
    for (const DriveRow& row : *rows) {
      if (row.TimeSpend >= longest[row.Event].TimeSpend) longest[row.Event] = row;
    }
  }
  // The longest drive of each kind, as the first of the second half of a quick game.
  for (const auto& [event, row] : longest) {
    Enter(GameModeEnum::QuickGame);
    ReachPicker();
    drives().FirstHalfData = drives().SecondHalfDataIfPlayerIsWinning =
        drives().SecondHalfDataIfCpuIsWinning = {row};
    Match().CurrentQuarter = 2;
    RunOutQuarter();
    WaitFor("HALFTIME STATS", 30);
    Continue();
    WaitForReport();
    ASSERT_TRUE(Match().IsAiPlaying);
    EXPECT_FALSE(Match().isTimerOverWhileAIPlaying) << row.EventBriefPlaysData;
    EXPECT_GE(Clocks().SecondsLeft(), Clocks().totalPlayClockTime) << row.EventBriefPlaysData;
    MatchPlayer(*game).PlayUntil([] { return Match().BallSnapped || Match().CurrentQuarter != 3; });
    EXPECT_EQ(Match().CurrentQuarter, 3) << row.EventBriefPlaysData;
  }
}

TEST_F(MatchFlow, AnExtraPointThatTiesTheMatchIsStillFollowedByItsKickOff) {
  Match().CurrentQuarter = 4;
  Match().AI_TeamScore = 7;
  ScoreTouchdown();
  RunOutQuarter();
  Continue();
  WaitFor("END GAME STATS", 30);
  Continue();
  EXPECT_TRUE(Sees("Overtime") && Sees("10:00"));
  EXPECT_EQ(Match().TimeoutVal, 2);
  Continue();
  WaitFor("Kick Off returned, touchback", 30);
}

}  // namespace
}  // namespace tevra
