// The lobby, the match's developer panel and the test scenes.
#include "editor/trials/league_trial.h"
#include "match/game_controller.h"
#include "platform/storage/bundle.h"
#include "platform/storage/files.h"
#include "support/game_test.h"
#include "support/test_server.h"

namespace tevra {
namespace {

using DeveloperTools = GameTest;

TEST_F(DeveloperTools, EverySceneOpensFromTheLobby) {
  Start("Lobby");
  Step(0.5);
  Shot("lobby");
  // Goes through the names that the scene service reports, so a scene added later is covered
  // without a change here. It fails if the lobby has no button by that name.
  for (const std::string& scene : Service<Scenes>().Names()) {
    if (scene == "Lobby") continue;
    Tap(scene);
    WaitForScene(scene);
    Step(0.5);
    Shot(scene);
    Service<Scenes>().Load("Lobby");
    WaitForScene("Lobby");
  }
}

TEST_F(DeveloperTools, ThePanelSetsTheMatchAndStopsAtANonNumber) {
  config.developer = true;
  Start("Game");
  Tap("Situation");
  const GameController& match = *GameController::Instance;
  // Taken as a value, since the match is live and its yard line is compared with this one after
  // the first Save.
  const int yard_line = match.CurrentYardLine;
  TypeInto("Down", "3");
  TypeInto("Quarter", "2nd");
  TypeInto("Yard line (own: -20)", "35.7");
  Shot("panel");
  Tap("Save");
  // The fields are applied in order up to the first that is not a number. The down, which comes
  // before "2nd", is taken, and the yard line after it is not.
  EXPECT_EQ(match.CurrentDown, 3);
  EXPECT_EQ(match.CurrentYardLine, yard_line);

  TypeInto("Quarter", "2");
  Tap("Save");
  EXPECT_EQ(match.CurrentQuarter, 2);
  EXPECT_EQ(match.CurrentYardLine, 14);
  // A Save that succeeds closes the panel, whereas after the refused one it stayed open for the
  // correction.
  EXPECT_FALSE(CanTap("Save"));
  EXPECT_TRUE(Sees("fps)"));

  // Neither the panel nor the button that asks again starts the question's clock while no question is up.
  Tap("Tools");
  Tap("Ask again");
  Step(10);
  EXPECT_EQ(match.TotalPassesThrowed, 0);
  Tap("Lobby");
  WaitForScene("Lobby");
}

TEST_F(DeveloperTools, TheFrameRateLeavesTheTimeoutButtonFree) {
  config.developer = true;
  // The shapes run from 4:3 over 16:9 to 21:9, because the place of the controls depends on the
  // proportions of the screen.
  for (const glm::ivec2& size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(1680, 720)}) {
    SCOPED_TRACE(size.x);
    config.screen_size = size;
    Start("Game");
    Tap("Skip Intro");
    WaitForControl("3 Step", 30);
    Step(1);
    const SeenControl timeout = WaitForControl("Timeout");
    // Kept in a variable because the iterator found below points into it.
    const std::vector<SeenText> texts = LookAtScreen().texts;
    const auto rate =
        std::ranges::find_if(texts, [](const SeenText& text) { return text.text.ends_with("fps)"); });
    ASSERT_NE(rate, texts.end()) << DescribeScreen();
    EXPECT_TRUE(rate->rect.Within(timeout.rect).IsEmpty()) << DescribeScreen();
    Shot(fmt::format("frame_rate_{}", size.x));
  }
}

TEST_F(DeveloperTools, TheParadeReachesTheLastStadium) {
  Start("StadiumTest");
  // Begins to listen before the tap, so that no line of the parade is missed.
  const LogCapture log;
  Tap("Start");
  WaitUntil([&] { return log.Contains("dragons"); }, 70);
  Shot("parade");
  Tap("Back");
  WaitForScene("Lobby");
}

TEST_F(DeveloperTools, TheReachTrialPutsTheRightHandOnItsTargetOrStretchesTowardIt) {
  Start("ReachTest");
  const Area slider = WaitForControl("Height").rect;
  const Ref<Object> shoulder = FindObject("Player")->FindBelow("RightUpperArm");
  const Ref<Object> hand = FindObject("Player")->FindBelow("RightHand");
  const Ref<Object> target = FindObject("Target");
  // The lowest target lies just beyond the arm's reach; the others are well above where the hand hangs.
  for (const float share : {0.0f, 0.5f, 1.0f}) {
    // One pixel inside either end, so that the tap still lands on the slider.
    game->Tap({Lerp(slider.min.x + 1, slider.max.x - 1, share), slider.Centre().y});
    Step(0.3);
    const Vec3 reach = hand->Position() - shoulder->Position(),
               wanted = target->Position() - shoulder->Position();
    // A target that is more than 0.03 farther from the shoulder than the hand is counts as out of
    // reach. The arm must then point at it, and a cosine above 0.999 allows about 2.5 degrees.
    // Otherwise the hand itself has to be within 0.03 of the target.
    if (Length(wanted) > Length(reach) + 0.03f) {
      EXPECT_GT(glm::dot(Normalized(reach), Normalized(wanted)), 0.999f) << "slider at " << share;
    } else {
      EXPECT_LT(Distance(hand->Position(), target->Position()), 0.03f) << "slider at " << share;
    }
  }
  Shot("reach");
}

TEST_F(DeveloperTools, ALevelMatchCreditsNeitherTeam) {
  Start("Lobby");
  int level_matches = 0;
  for (int i = 0; i < 5000; ++i) {
    TeamStandingLogic::Match match;
    TeamStandingLogic::Team a, b;
    TeamStandingLogic::runMatchSimulation(match, a, b);
    level_matches += match.scoreTeamA == match.scoreTeamB;
    // A decided match adds one win for the winner and one loss for the loser, hence 2, and the
    // opposite pair stays at 0. In a level match both sums are 0.
    ASSERT_EQ(a.win + b.lost, match.scoreTeamA > match.scoreTeamB ? 2 : 0);
    ASSERT_EQ(b.win + a.lost, match.scoreTeamB > match.scoreTeamA ? 2 : 0);
  }
  // The scores are random. Without at least one level match in the 5000 the rule would have gone
  // untested.
  EXPECT_GT(level_matches, 0);
}

TEST_F(DeveloperTools, TheDownloadKeepsACopyOnlyWhenItSucceeds) {
  TestServer server;
  config.settings = server.Settings();
  realtime = true;
  Start("DownloadTest");
  const std::string copy = PersistentDataPath() + "/knights";
  const LogCapture log;
  server.Kill();
  Tap("Download");
  // Waits for the error to be logged, since the missing file proves something only once the
  // download has given up.
  WaitUntil([&] { return log.Contains(" uwr error"); });
  EXPECT_FALSE(FileExists(copy));

  server.Start();
  Tap("Download");
  WaitUntil([&] { return FileExists(copy); });
  Shot("download");
  // The copy has to open as a bundle, so an error page stored under that name would not pass.
  EXPECT_TRUE(Bundle::FromBytes(ReadFile(copy)));
}

}  // namespace
}  // namespace tevra
