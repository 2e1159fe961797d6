/*
 * Walks the match from screen to screen by taps and waits, and hands each screen it reaches to a
 * layout check under its own name. For the fourth down, the end of a quarter and overtime, the
 * tests set down, clock or score by hand, and the match then takes the next step itself.
 */
#include "match/match_test.h"
#include "match/menus/coin_toss.h"

namespace tevra {
namespace {

class MatchScreens : public MatchTest {
 protected:
  void Check(const std::string& name) {
    Step(0.4);
    CheckLayout("match_" + name);
  }
};

TEST_F(MatchScreens, OnePlay) {
  KickOff();
  Check("books");
  Tap("3 Step");
  Check("plays");
  Tap("STICK");
  Check("formations");
  Tap("PlayItem");
  WaitFor("Swipe up");
  Check("swipe");
  SwipeUp();
  WaitFor("What is the Coverage ?");
  Check("question");
  EXPECT_GE(FindControl("Answer")->rect.min.y, 720 * 0.76f);
  EXPECT_FALSE(Sees("Correct Ans:-"));

  AnswerFor(EventState::Incomplete);
  Check("answered");
  EXPECT_TRUE(Sees("Incorrect Answer"));
  EXPECT_TRUE(Sees("Your Response time is"));
  EXPECT_FALSE(Sees("Negtive Event"));
  WaitFor("Incomplete", 25);
  Check("referee");
  Continue();
  RunPlay(EventState::Complete);
  Check("game_cast");
  Tap("Pause");
  Check("pause");
  Tap("Save");
  Check("confirmation");
}

TEST_F(MatchScreens, FourthDownAndTheBreaks) {
  KickOff();
  // The sack uses up third down, and at yard 5 the fourth down is short of the 15 from which a
  // field goal is offered, so Continue must lead to the punt offer.
  Situate(3, 8, 5);
  RunPlay(EventState::Sack);
  Check("sack");
  Continue();
  Check("punt_offer");
  Tap("PuntYes");
  WaitForReport();
  Check("punt");
  Continue();
  Check("opponent_drive");
  EXPECT_EQ(Match().CurrentDownText->text + " & " + Match().YardsToGo->text, "1st & 10");

  LeaveSeconds(0);
  Clocks().ResumeTime();
  WaitFor("End of Quarter 1");
  Check("quarter");
  Continue();
  Match().QuarterTimerEnd();
  Check("half_time");
  EXPECT_TRUE(Sees("QB YOU NEED HELP WITH UNDERSTANDING"));
  Continue();
  MatchPlayer(*game).PlayUntil([] { return CanTap("3 Step"); });
  Situate(3, 8, 20);
  RunPlay(EventState::Sack);
  Check("second_half");
  // Set again after the sack and before Continue, which decides by the down and the yard line:
  // fourth down at 20 is within field goal range.
  Situate(4, 3, 20);
  Continue();
  Check("field_goal_offer");
}

TEST_F(MatchScreens, TheLongestNamesPenaltiesAndOvertime) {
  Enter(GameModeEnum::QuickGame, EnumData::typesOfDifficulty::Collegiate);
  ApplicationManager::instance->plTeamQmode = "BULLDOGS UNIVERSITY";
  ApplicationManager::instance->oppTeamQmode = "Wildcats A & M Univ";
  Service<Scenes>().Load(GameController::kSceneName);
  Step(0.1);
  ReachPicker();
  Tap("7 Step");
  Check("long_plays");
  Tap("Back");
  ReachQuestion();
  AnswerFor(EventState::Fumble);
  WaitUntil([] { return Match().RefreePopUp->IsActive(); }, 30);
  Check("penalty");
  WaitForReport();

  Match().CurrentQuarter = 4;
  // Level scores lead on from the final screen to overtime, and three digits a side fill the score
  // bar. The fields are set directly, so the bar has to be refreshed by the next call.
  Match().PlayerTeamScore = Match().AI_TeamScore = 108;
  Match().SetScoreBarValues();
  Match().QuarterTimerEnd();
  Check("final");
  Continue();
  Check("overtime");
}

TEST_F(MatchScreens, TheTossIsCalledAndDecidesNothing) {
  config.developer = true;
  KickOff();
  Tap("Tools");
  Step(1);
  Shot("match_developer");
  // The frame rate is small print that lies over the screen, and no part of its layout.
  for (const Canvas* canvas : Canvas::All()) {
    if (const Ref<Object> overlay = canvas->object().FindBelow("FrameRate")) overlay->SetActive(false);
  }
  Tap("Toss");
  Tap("Tools");
  Check("toss");
  Tap("Heads");
  // Time must stay stopped after this call. It runs again only when the result has been answered
  // below.
  Match().TossPause(false);
  EXPECT_EQ(TimeScale(), 0);
  Check("toss_result");

  // Either outcome can come up, so the test reads it and taps the button that fits. Both ways must
  // end at the same choice of plays.
  const bool won = Match().TossPanel->Get<Toss>()->tossOutcome == EnumData::Toss_Sides::HEADS;
  EXPECT_NE(Sees("You lost the toss"), won);
  Tap(won ? "Defence" : "OK");
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_TRUE(CanTap("3 Step"));
}

}  // namespace
}  // namespace tevra
