// From a fresh data folder into a match and back, by taps alone.
#include "driver/match_player.h"
#include "driver/match_report.h"
#include "frame/application_manager.h"
#include "support/game_test.h"

namespace tevra {
namespace {

class RoundTrip : public GameTest {
 protected:
  void EnterMatch(const std::string& mode) {
    Tap(mode);
    Tap("Continue");
    WaitForScene("PlayEditor_Gameplay");
  }
};

TEST_F(RoundTrip, AWholeQuickGameEndsAtTheModeSelection) {
  OpenMenu();
  EnterMatch("Quick Game");
  EXPECT_EQ(MatchReport()["AITeamName"], ApplicationManager::instance->oppTeamQmode);
  MatchPlayer(*game).PlayToEnd();
  WaitForControl("Quick Game", 2);
  Step(1);
  EXPECT_FALSE(CanTap("Load Game"));
  EnterMatch("Quick Game");
  EXPECT_EQ(MatchReport()["PlayerScore"], 0);
}

TEST_F(RoundTrip, ASavedMatchIsResumedAfterARestart) {
  OpenMenu();
  EnterMatch("Quick Game");
  MatchPlayer player(*game);
  ASSERT_TRUE(player.PlayUntil(
      [] { return CanTap("Pause") && CanTap("Continue") && MatchReport()["CurrentQuarter"] == 2; }));
  const auto left = MatchReport();
  player.SaveAndLeave();
  WaitForControl("Load Game");
  Key("Escape");
  Tap("Quit");

  OpenMenu();
  WaitFor(left["AITeamName"]);
  EnterMatch("Load Game");
  Step(0.5);
  for (const char* key : {"PlayerTeamName", "AITeamName", "PlayerScore", "AIScore", "CurrentQuarter"}) {
    EXPECT_EQ(MatchReport()[key], left[key]) << key;
  }
  MatchPlayer(*game).PlayToEnd();
  WaitForControl("Quick Game", 2);
  Step(1);
  EXPECT_FALSE(CanTap("Load Game"));
}

}  // namespace
}  // namespace tevra
