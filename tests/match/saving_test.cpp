/*
 * Saves a match at awkward moments, leaves for the menu, resumes it in a newly opened scene and
 * compares the two. The tests cover a finished report, a play that has just ended, an opponent's
 * drive that must not be drawn again, the crowd's sound and a disk that refuses to write. Each
 * starts from an AllPro season match at the picker.
 */
#include "frontend/audio/match_audio.h"
#include "match/match_test.h"
#include "platform/json/json.h"
#include "support/full_disk.h"
#include "support/read_only_folder.h"

namespace tevra {
namespace {

using enum EnumData::EventState;

class SavedMatch : public MatchTest {
 protected:
  SavedMatch() {
    Enter(GameModeEnum::SeasonMode, EnumData::typesOfDifficulty::AllPro);
    ReachPicker();
  }

  void SaveAndResume() {
    MatchPlayer(*game).SaveAndLeave();
    WaitForScene("MainMenu(UI)");
    // Enter falls back to Rookie and a new season recorder here, so an AllPro match can come back
    // correctly only from what was stored.
    Enter(GameModeEnum::SavedGame);
  }
};

TEST_F(SavedMatch, ComesBackAsItWas) {
  Match().CurrentQuarter = 3;
  Match().IsGoingLeft = false;
  Match().PlayerTeamScore = 10;
  Situate(2, 6, 12);
  RunPlay(Incomplete);
  const GameData saved = Match().Snapshot();
  SaveAndResume();
  EXPECT_EQ(ToJson(Match().Snapshot()), ToJson(saved));
  EXPECT_TRUE(Sees("2nd Down, incomplete pass"));
  EXPECT_NEAR(Match().CurrentSelectedStadium->Yaw(), 180, 0.1);
  Continue();
  EXPECT_TRUE(CanTap("3 Step"));
}

TEST_F(SavedMatch, DrawsNoMarkForAPlayThatWasNotRun) {
  // The spot where the last play began is not kept, so its gain cannot be drawn again.
  Situate(1, 10, 12);
  ReachQuestion();
  AnswerFor(Complete);
  CarryBallTo(30);
  // Makes sure that the gain was drawn before saving; without it the check after resuming could
  // pass on a mark that never existed.
  ASSERT_FALSE(Match().ArrowParent->Children().empty());
  SaveAndResume();
  EXPECT_TRUE(std::ranges::all_of(Match().ArrowParent->Children(), &Object::IsDoomed));
  EXPECT_TRUE(Match().GameCastLine->object().IsActive());
}

TEST_F(SavedMatch, CountsAPlayThatHasEndedAndNoneThatHasNot) {
  ReachQuestion();
  AnswerFor(Intercept);
  SaveAndResume();
  Continue();
  EXPECT_EQ(Match().CurrentDown, 1);

  ReachQuestion();
  AnswerFor(Sack);
  // Saves as soon as the play is over, without waiting for the report. The sack must already
  // count, so the resumed match is at second down.
  WaitUntil([] { return !GameController::IsGamePlaying; }, 25);
  SaveAndResume();
  EXPECT_EQ(Match().CurrentDown, 2);
  EXPECT_TRUE(Sees("yard Loss, Sack"));
}

TEST_F(SavedMatch, NeverRepeatsWhatTheOpponentHasDone) {
  ReachQuestion();
  AnswerFor(TouchdownIntercept);
  // -52 is in the end zone opposite the one at 52 where the user scores, so the interception is
  // returned for a touchdown and the user's score stays at 0.
  CarryBallTo(-52);
  SaveAndResume();
  Continue();
  EXPECT_TRUE(CanTap("3 Step"));
  EXPECT_EQ(Match().PlayerTeamScore, 0);

  // This drive also uses up the quarter, which must not be played again either.
  Situate(4, 10, 0);
  RunPlay(Incomplete);
  LeaveSeconds(5);
  Continue();
  // Drives are drawn at random, so a repeated one would probably change the opponent's score or
  // the ball's spot. Both are noted before saving and compared at the end.
  const std::pair after_drive{Match().AI_TeamScore, Match().CurrentYardLine};
  SaveAndResume();
  EXPECT_TRUE(Sees("End of Quarter 1"));
  Continue();
  Continue();
  EXPECT_TRUE(CanTap("3 Step"));
  EXPECT_EQ(std::pair(Match().AI_TeamScore, Match().CurrentYardLine), after_drive);
  EXPECT_EQ(Match().CurrentDown, 1);
}

TEST_F(SavedMatch, KeepsTheCrowdOfAQuickGame) {
  const auto sound = [] { return GamePlayAudioManager::_intance->AudioClipPlaying->text; };
  for (const bool at_home : {true, false}) {
    Enter(GameModeEnum::QuickGame);
    ApplicationManager::instance->IsAtHomeQMode = at_home;
    // The season's flag is set to the opposite, so the sound reveals which of the two was read.
    // The scene is then loaded again to start with these values.
    Season().state.isAtMyHome = !at_home;
    Service<Scenes>().Load(GameController::kSceneName);
    Step(0.1);
    const std::string crowd = sound();
    EXPECT_EQ(crowd == "Playing :- RookieAway", !at_home) << crowd;

    ReachPicker();
    SaveAndResume();
    EXPECT_EQ(sound(), crowd);
    Continue();
    ReachQuestion();
    AnswerFor(Complete);
    WaitUntil([] { return *GameController::IsBallCaught; });
    Port<FieldPort>().UnparentBall();
    Port<FieldPort>().SetBallPos({0, 1, 52});
    WaitUntil([] { return Match().isTouchDown; });
    EXPECT_EQ(sound(), at_home ? "Playing :- RookieHomeTouchdown" : "Playing :- RookieAwayTouchdown");
  }
}

TEST_F(SavedMatch, StaysOpenWhenTheDiskRefusesAndSaysWhy) {
  const struct {
    std::function<std::any()> refuse;
    const char* told;
  } cases[] = {
      {[] { return std::make_shared<FullDisk>(); }, "free some storage"},
      {[&] { return std::make_shared<ReadOnlyFolder>(data_dir.path()); }, "check the folder's permissions"}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.told);
    {
      // The refusal lasts as long as this object. The block ends it before the screenshot is taken
      // and before the next case sets up its own.
      const std::any refusal = test.refuse();
      MatchPlayer(*game).SaveAndLeave();
    }
    EXPECT_TRUE(Sees("could not be saved"));
    EXPECT_TRUE(Sees(test.told)) << DescribeScreen();
    // The week is unchanged, and Resume must lead back to the picker, which the second case also
    // needs as its starting point.
    EXPECT_EQ(Season().state.currWeek, 4);
    Shot("not_saved");
    Tap("OK");
    Tap("Resume");
    WaitForControl("3 Step");
  }
}

}  // namespace
}  // namespace tevra
