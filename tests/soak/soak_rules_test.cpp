// The soak's own judgement: what its players avoid and what its referee calls a fault.
#include "match/match_test.h"
#include "soak/referee.h"
#include "soak/trial.h"
#include "soak/visitor.h"

namespace tevra {
namespace {

struct WatchEachFrame : EngineService {
  void EndFrame() override { referee->Watch(); }
  Referee* referee = nullptr;
};

class SoakRules : public MatchTest {
 protected:
  void Watch() { Service<WatchEachFrame>().referee = &referee; }
  void OpenPause() {
    Tap("Pause");
    Step(1);
  }

  Tally tally;
  Referee referee{tally};
};

TEST_F(SoakRules, EveryWayOutOfTheMatchIsSeenAsLeavingIt) {
  KickOff();
  EXPECT_FALSE(IsAskedToLeaveTheMatch() || IsAskedToSaveTheMatch());
  for (const char* way_out : {"Save", "Exit to menu", "Quit"}) {
    OpenPause();
    Tap(way_out);
    Step(0.5);
    EXPECT_TRUE(IsAskedToLeaveTheMatch()) << way_out;
    EXPECT_EQ(IsAskedToSaveTheMatch(), std::string_view(way_out) == "Save") << way_out;
    Tap("No");
    Step(0.5);
    EXPECT_FALSE(IsAskedToLeaveTheMatch()) << way_out;
    Tap("Resume");
    Step(1);
  }
  EXPECT_TRUE(CanTap("3 Step"));
}

TEST_F(SoakRules, ASeriesAfterTheOpponentsDriveMayScoreBeforeItsFirstSnap) {
  KickOff();
  Match().CurrentQuarter = 2;
  Watch();
  ScoreTouchdown();
  MatchPlayer(*game, Habits::Well()).PlayUntil([] { return CanTap("3 Step"); });
  ASSERT_EQ(Match().CurrentQuarter, 2);
  ASSERT_TRUE(referee.fault().empty()) << referee.fault();

  // The last seconds of the half: a field goal from the spot, which is always good from there.
  Situate(1, 10, 0);
  LeaveSeconds(25);
  const int score = Match().PlayerTeamScore;
  Tap("Timeout");
  Continue();
  Tap("FieldGoalYes");
  WaitUntil([&] { return Match().PlayerTeamScore > score; }, 20, "the field goal");
  EXPECT_EQ(Match().PlayerTeamScore, score + 3);
  EXPECT_EQ(referee.fault(), "");
}

TEST_F(SoakRules, TheSameSeriesScoresOnlyOnce) {
  KickOff();
  Match().CurrentQuarter = 2;
  Watch();
  ScoreTouchdown();
  Continue();
  WaitFor("Field Goal attempt good", 30);
  ASSERT_TRUE(referee.fault().empty()) << referee.fault();

  // The extra point is in; a field goal now, before any snap, would be the same series scoring again.
  Match().GoalChances = Match().Iskicking = true;
  Step(0.1);
  Match().PlayerTeamScore += 3;
  Step(0.1);
  EXPECT_THAT(referee.fault(), testing::HasSubstr("a series scores once"));
}

// What keeps a long season from being taken for a hang: each match's end is told, the replayed one too.
TEST(SoakTrial, TellsOfEachMatchThatEnds) {
  const TempDir folder;
  Trial trial{.kind = Trial::Kind::Match, .seed = 1, .quarter = 10};
  int ended = 0;
  trial.on_match_end = [&] { ++ended; };
  const Tally tally = RunTrial(trial, folder.path());
  EXPECT_EQ(tally.matches, 1);
  EXPECT_EQ(tally.replays, 1);
  EXPECT_EQ(ended, 2);
}

}  // namespace
}  // namespace tevra
