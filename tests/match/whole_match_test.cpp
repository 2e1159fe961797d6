/*
 * Plays whole matches with an automatic player, once for each level, through a save, a reload and
 * overtime. Each wait goes through PlayUntil, which lets the referee compare every frame with the
 * one before, so the rules are checked while the match runs. The rare turns are forced first, and
 * the final score the referee recorded must be the one result stored for the season.
 */
#include "frame/settings_keys.h"
#include "match/match_test.h"
#include "match/play_caller.h"
#include "platform/storage/settings_store.h"
#include "support/sweep.h"

namespace tevra {
namespace {

using EnumData::typesOfDifficulty;

// The forced turns below use 100 for a habit that must show itself, so 1 makes dawdling and
// timeouts rare here.
constexpr Habits kUneven{.right_answers = 60, .no_answers = 10, .dawdles = 1, .timeouts = 1};

/// Looks at the match in every frame, and checks what must always hold.
class Referee {
 public:
  void Watch(const GameController& match) {
    // Down and yard line are checked only in the frame of the snap, because between plays the down
    // may stand at 5 until the ball is handed over.
    if (match.BallSnapped && !was_snapped_) {
      EXPECT_LE(match.CurrentDown, 4);
      EXPECT_LE(std::abs(match.CurrentYardLine), 49);
    }
    was_snapped_ = match.BallSnapped;
    // The player's touchdown and extra point arrive in separate frames as 6 and 1, so a leap of 7
    // fails here, while the opponent's 7 comes at once.
    EXPECT_THAT(match.PlayerTeamScore - score.first, testing::AnyOf(0, 1, 3, 6));
    EXPECT_THAT(match.AI_TeamScore - score.second, testing::AnyOf(0, 3, 7));
    EXPECT_THAT(match.CurrentQuarter - quarter, testing::AnyOf(0, 1));
    score = {match.PlayerTeamScore, match.AI_TeamScore};
    quarter = match.CurrentQuarter;
  }

  std::pair<int, int> score;
  int quarter = 1;

 private:
  bool was_snapped_ = false;
};

class WholeMatch : public MatchTest, public testing::WithParamInterface<typesOfDifficulty> {
 protected:
  bool PlayUntil(const std::function<bool()>& condition, Habits habits = kUneven) {
    return MatchPlayer(*game, habits, config.seed + referee.quarter).PlayUntil([&] {
      // The referee looks before the condition is tested, so the frame that ends the wait is
      // recorded too.
      referee.Watch(Match());
      return condition();
    });
  }

  /// Brings about what a match might otherwise lack: a delay of game, a timeout, a field goal and a punt.
  void PlayRareTurns() {
    const auto can_call = [] { return PlayManger::Instance->PlaySelectionPanel->IsActive(); };
    const Habits kicker{.right_answers = 0, .kicks = 100};
    ASSERT_TRUE(PlayUntil([] { return Match().CurrentEvent == EventState::TimeOut; }, {.dawdles = 100}));
    ASSERT_TRUE(PlayUntil([] { return Match().TimeoutVal == 2; }, {.timeouts = 100}));
    // The situation may only be set once a play can be chosen, not in the middle of one.
    ASSERT_TRUE(PlayUntil(can_call));
    // Incomplete passes gain nothing, so third down at 25 runs on to the kick offers, which this
    // player takes.
    PositiveNegativeEventCalculator::Instance->DefaultState = EventState::Incomplete;
    Situate(3, 10, 25);
    ASSERT_TRUE(PlayUntil([] { return Match().CalculateKickoffReturn; }, kicker));
    ASSERT_TRUE(PlayUntil([] { return Match().IsFairCatchPunt; }, kicker));
    PositiveNegativeEventCalculator::Instance->DefaultState = EventState::Complete;
  }

  void PlayOneMatch() {
    Enter(GameModeEnum::QuickGame, GetParam());
    Prefs().SetInt(StringConstants::SelectedCameraView, config.seed % 2);
    // A failed ASSERT only returns from the helper it stands in, so the wrapper is needed to end
    // this method as well.
    ASSERT_NO_FATAL_FAILURE(PlayRareTurns());
    ASSERT_TRUE(PlayUntil(
        [] { return Match().CurrentQuarter >= 3 && Match().IsAiPlaying && !Match().IsQuartarOver; }));
    MatchPlayer(*game).SaveAndLeave();
    Enter(GameModeEnum::SavedGame);
    EXPECT_EQ(ChosenLevel(), GetParam());

    // After this wait the level score goes into the match and the referee's record together, or
    // the next frame would look like an impossible leap.
    ASSERT_TRUE(PlayUntil([] { return Match().HalftimeScreen->IsActive(); }));
    // A tie is too rare to wait for.
    Match().AI_TeamScore = referee.score.second = Match().PlayerTeamScore;
    // The condition never holds, so play goes on until the player itself stops.
    PlayUntil([] { return false; });
    EXPECT_GE(referee.quarter, 6);
    EXPECT_THAT(Season().results, testing::ElementsAre(referee.score));
    EXPECT_NE(referee.score.first, referee.score.second);
    EXPECT_FALSE(Prefs().HasKey(StringConstants::PlayerSavedDataPP));
  }

  Referee referee;
};

TEST_P(WholeMatch, IsPlayedByTapsThroughASaveAndOvertime) {
  for (int match = 0; match < SweepSize(1); ++match) {
    config.seed = 10 * match + static_cast<int>(GetParam()) + 1;
    SCOPED_TRACE(fmt::format("seed {}", config.seed));
    // Scores and quarter left from the match before would fail the first comparison of the next.
    referee = {};
    ASSERT_NO_FATAL_FAILURE(PlayOneMatch());
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, WholeMatch,
                         testing::Values(typesOfDifficulty::Rookie, typesOfDifficulty::Collegiate,
                                         typesOfDifficulty::AllPro),
                         [](const auto& level) { return NameOf(level.param); });

}  // namespace
}  // namespace tevra
