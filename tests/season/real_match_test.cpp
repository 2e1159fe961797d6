/*
 * Plays season matches through the real game controller in a Rookie season and checks that their
 * scores reach the saved season. A test kicks off from a button, may save and resume the match,
 * then plays it out with Finish or Win and hands the returned score to ExpectLastResult, which
 * compares it with the newest stored result. Where a test needs a certain winner, it writes to the
 * controller's score before playing on. The final is told from other games by the texture on its
 * field.
 */
#include "driver/match_player.h"
#include "frame/scene_names.h"
#include "frame/settings_keys.h"
#include "match/game_controller.h"
#include "match/match_clocks.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/settings_store.h"
#include "season_test.h"

namespace tevra {
namespace {

constexpr char kTeam[] = "OWLS HIGH";

/// Seasons with matches that are really played, in short quarters.
class RealMatches : public SeasonTest {
 protected:
  void SetUp() override { StartSeason("Rookie", kTeam); }

  /// Gives the final score, the user's first.
  std::pair<int, int> Finish(Habits habits = {.right_answers = 100}) {
    std::pair<int, int> score;
    // The predicate answers false at each call, so it never stops the play: it is there to copy
    // the score. Once the controller is gone, the last copied score stays and is returned.
    MatchPlayer(*game, habits).PlayUntil([&score] {
      if (const auto& match = GameController::Instance) score = {match->PlayerTeamScore, match->AI_TeamScore};
      return false;
    });
    Settle();
    return score;
  }

  /// Wins whatever happens, with a head start.
  std::pair<int, int> Win() {
    // Needs a running match, since the controller is used here without a null check. The lead is
    // added to the score a resumed match brings along.
    GameController::Instance->PlayerTeamScore += 70;
    return Finish();
  }

  static void ExpectLastResult(size_t results, std::pair<int, int> score) {
    // Comes first because back() must not be called on an empty list. A failure leaves this
    // helper, but not the test that called it.
    ASSERT_EQ(Record().CompletedMatchDataList.size(), results);
    const auto& last = Record().CompletedMatchDataList.back();
    EXPECT_EQ(std::pair(last.scorePlayer, last.scoreAI), score);
    EXPECT_FALSE(Prefs().HasKey(StringConstants::SavedMatchOfSeasonPP));
    ExpectBalancedLeague();
  }

  static bool IsOnChampionshipField() {
    // The path names Rookie, the level that SetUp starts, so the answer holds for this fixture's
    // seasons.
    const TexturePtr paint = RequireResource<Texture>("TeamData/ChampionishipField/Rookie");
    return std::ranges::any_of(FindComponents<MeshRenderer>(), [&](const Ref<MeshRenderer>& renderer) {
      return std::ranges::count(renderer->materials, paint, &Material::texture) > 0;
    });
  }
};

TEST_F(RealMatches, ResultsReachTheSeasonHoweverTheMatchWasResumed) {
  const std::string opponent = Season().oppTeam;
  KickOff("Play Ball");
  EXPECT_EQ(GameController::Instance->AI_TeamName, opponent);
  EXPECT_FALSE(IsOnChampionshipField());
  const auto first = Finish();
  ExpectLastResult(1, first);
  // Exact after one week, when the opponent's points come from this single match.
  EXPECT_EQ(Season().league().at(opponent).pointfor, first.second);
  EXPECT_TRUE(Sees(fmt::format("{} - {}", first.first, first.second)) && Sees("Week 2 of 10"))
      << DescribeScreen();
  CheckLayout("season_after_match");

  // From the season's own screen.
  KickOff("Play Ball");
  SaveAfterAPlay();
  ContinueSeason();
  EXPECT_FALSE(FindControl("Play Ball"));
  KickOff("Continue");
  // A pass already counted at kick-off shows that the saved match was resumed and not begun again.
  EXPECT_GT(GameController::Instance->TotalPassesThrowed, 0);
  ExpectLastResult(2, Finish());
  EXPECT_TRUE(CanTap("Play Ball") && Sees("Week 3 of 10")) << DescribeScreen();

  // The last week, from the mode selection after a restart, and saved twice.
  while (Season().currWeek < Season().lastWeek) PlayWeek(true);
  KickOff("Play Ball");
  SaveAfterAPlay();
  OpenMenu();
  KickOff("Load Game");
  SaveAfterAPlay();
  KickOff("Load Game");
  // Weeks 1 and 2 were played out, weeks 3 to 9 tapped through, and this is week 10: ten results.
  ExpectLastResult(10, Win());
  Tap("View Bracket");

  KickOff("Play Ball");
  EXPECT_FALSE(IsOnChampionshipField());
  ExpectLastResult(11, Win());
  WaitFor("STATE QUARTER-FINAL");
  CheckLayout("season_after_play_off_match");
  PlayStage(true);
  PlayStage(true);

  const std::string finalist = Season().oppTeam;
  KickOff("Play Ball");
  EXPECT_TRUE(IsOnChampionshipField());
  SaveAfterAPlay();
  OpenMenu();
  KickOff("Load Game");
  EXPECT_TRUE(IsOnChampionshipField());
  EXPECT_EQ(GameController::Instance->AI_TeamName, finalist);
  // Ten weeks and four stages make fourteen results.
  ExpectLastResult(14, Win());
  ExpectEnding("You beat " + finalist);
}

TEST_F(RealMatches, AQuickGameNeverTouchesTheSeason) {
  PlayRegularSeason();
  for (int stage = kFirstStage; stage < kFinalStage; ++stage) PlayStage(true);
  KickOff("Play Ball");
  SaveAfterAPlay();
  ContinueSeason();
  ASSERT_TRUE(CanTap("Continue"));
  const std::string saved = Prefs().GetString(StringConstants::SesonModeSaveGamePP);

  // With the final waiting in memory, a quick game is saved over the season's match.
  Tap("Back");
  KickOff("Quick Game");
  EXPECT_FALSE(IsOnChampionshipField());
  SaveAfterAPlay();
  ContinueSeason();
  EXPECT_TRUE(CanTap("Play Ball") && !FindControl("Continue")) << DescribeScreen();

  Tap("Back");
  KickOff("Load Game");
  EXPECT_FALSE(IsOnChampionshipField());
  Finish();
  // Compared as stored text, so a season rewritten with other content would show.
  EXPECT_EQ(Prefs().GetString(StringConstants::SesonModeSaveGamePP), saved);
  EXPECT_TRUE(CanTap("Season"));
}

TEST_F(RealMatches, ALostPlayOffMatchEndsTheSeasonOnItsOwnBracket) {
  PlayRegularSeason();
  PlayStage(true);
  KickOff("Play Ball");
  GameController::Instance->AI_TeamScore = 70;
  // Ten weeks, the stage won above and this defeat make twelve.
  ExpectLastResult(12, Finish(Habits::Badly()));
  Tap("View Bracket");
  EXPECT_TRUE(Sees("STATE QUARTER-FINAL") && Sees(kTeam) && Sees(Season().playOffLeftTeams.at(3)))
      << DescribeScreen();
  RestartSeason();
  ExpectEnding("Knocked out");
}

}  // namespace
}  // namespace tevra
