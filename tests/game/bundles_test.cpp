/*
 * Takes a quick game through a download that fails, a retry once the server is back, and a whole
 * match, checking that the art on the field comes from the downloaded bundles and is let go
 * afterwards.
 */
#include "driver/match_player.h"
#include "frame/application_manager.h"
#include "match/game_controller.h"
#include "platform/render/model.h"
#include "support/game_test.h"
#include "support/test_server.h"

namespace tevra {
namespace {

using Bundles = GameTest;

TEST_F(Bundles, AMatchIsPlayedInTheArtOfTheServersBundlesAfterAFailedDownload) {
  TestServer server;
  for (const auto& [name, value] : server.Settings()) config.settings[name] = value;
  config.developer = true;
  Start();
  Tap("Start");
  Tap("Quick Game");
  Tap("UseDLCToggle");

  // Real time is on just for the stretch that waits for the server; the match itself is stepped.
  realtime = true;
  server.Kill();
  Tap("Continue");
  WaitFor("Error: ");
  Step(0.4);
  CheckLayout("bundles_error");
  Tap("Cancel");
  Tap("Continue");
  WaitForControl("Retry");
  server.Start();
  Tap("Retry");
  WaitForScene("PlayEditor_Gameplay", 30);

  realtime = false;
  MatchPlayer player(*game);
  ASSERT_TRUE(player.PlayUntil([] { return Sees("What is the Coverage"); }));
  const ApplicationManager& application = *ApplicationManager::instance;
  // The field's paint belongs to the home side, which may be either team.
  Bundle& home = *(application.IsAtHomeQMode ? application.PlayerTeamAssets : application.AITeamAssets);
  EXPECT_EQ(MaterialsNamed(*FindObject("Field"), "Paint").at(0)->texture, home.Find<Texture>("FTRookie"));
  EXPECT_EQ(GameController::Instance->AITeamTexture, application.AITeamAssets->Require<Texture>("Team"));

  player.PlayToEnd();
  WaitForControl("Quick Game");
  Step(0.1);
  // Both references must be empty again once the match is over.
  EXPECT_FALSE(application.PlayerTeamAssets || application.AITeamAssets);
}

}  // namespace
}  // namespace tevra
