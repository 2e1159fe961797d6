/*
 * Runs the download of the two teams' bundles against a local fake server and checks what is
 * cached, shown and handed to the application. A test queues the server's replies or puts files in
 * the cache, makes a request, and lets frames run until the completion callback fires or the retry
 * button appears. The data folder outlives a relaunch within a test, which is how a second start
 * can find what the first one stored. The list of paths that the server was asked for shows what
 * really went over the network.
 */
#include "field/stadium/team_bundles.h"

#include <thread>

#include "frame/application_manager.h"
#include "platform/storage/files.h"
#include "scenes/stadium/stadium.h"
#include "support/damage.h"
#include "support/engine_test.h"
#include "support/fake_server.h"

namespace tevra {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class TeamBundles : public EngineTest {
 protected:
  TeamBundles() { Launch(server.Settings()); }

  // Acts as a new start of the app: the settings are put in place before the restart, and the
  // loader is built again afterwards. Files in the cache stay.
  void Launch(decltype(EngineConfig::settings) settings) {
    config.settings = std::move(settings);
    Restart();
    Object::Create("Application").Add<ApplicationManager>();
    Instantiate([](Object&) { BuildBundleLoader(); });
    Frames(1);
  }
  void Request(const std::string& user = "KNIGHTS HIGH") {
    // Reset for every request, so Settle and the checks see only the latest one.
    completions = 0;
    manager().CheckForAssets(user, "Penguins High", [this] { ++completions; });
  }
  /// Until the request has succeeded or failed.
  void Settle() {
    // Measured in real time, because the replies come from outside the frame loop. The limit keeps
    // a request that never ends from hanging the test; the checks after it then fail.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (completions == 0 && !OffersRetry() && std::chrono::steady_clock::now() < give_up) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  std::vector<std::string> Asked() const {
    std::vector<std::string> paths;
    for (const FakeServer::Request& request : server.Requests()) paths.push_back(request.path);
    return paths;
  }
  std::string Packed(const std::string& key) const {
    return ReadFile(config.assets_dir.parent_path() / "served/bundles/Android" / key);
  }
  std::filesystem::path Cached(const std::string& key) const { return data_dir.path() / "Bundles" / key; }
  static AssetBundleDownloadManager& manager() { return *AssetBundleDownloadManager::_Inst; }
  static ApplicationManager& application() { return *ApplicationManager::instance; }
  static bool OffersRetry() { return manager().RetryButton->IsActiveInScene(); }
  static bool ShowsPanel() { return manager().object().Child(0).IsActive(); }

  FakeServer server;
  const std::string knights = Packed("knights");
  const std::string penguins = Packed("penguins");
  int completions = 0;
};

TEST_F(TeamBundles, AreDownloadedOnceAndThenComeFromTheCacheWithinAFrame) {
  // The replies are used in the order of the requests, the user's team first.
  server.Answer({{knights}, {penguins}});
  Request();
  Frames(1);
  EXPECT_TRUE(ShowsPanel());
  EXPECT_EQ(manager().LoadingText->text, "Loading: KNIGHTS");
  Settle();
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(ShowsPanel());

  Launch(server.Settings());
  Request();
  // One frame and not Settle: with both files cached, the request has to finish at once. No new
  // replies are queued either.
  Frames(1);
  ASSERT_EQ(completions, 1);
  EXPECT_TRUE(application().PlayerTeamAssets->Bytes() == knights);
  EXPECT_TRUE(application().AITeamAssets->Bytes() == penguins);
  // The list covers both launches, so two entries mean that the second one asked for nothing.
  EXPECT_THAT(Asked(), ElementsAre("/bundles/Android/knights", "/bundles/Android/penguins"));
}

TEST_F(TeamBundles, ABadReplyIsShownAndNotCachedAndTheRetryFetchesOnlyWhatIsMissing) {
  // With this team already cached, only the opponent's bundle has to be fetched, and each bad
  // reply hits that one.
  WriteFile(Cached("knights"), knights);
  std::string corrupt = penguins;
  // Flips a single bit in the middle, so the size stays right and only a check of the content can
  // notice.
  corrupt[corrupt.size() / 2] ^= 1;
  // In turn: a good body with an error status, a web page with a good status, nothing at all, a
  // damaged bundle, and a transfer that breaks off.
  const std::vector<FakeServer::Reply> bad_replies = {{penguins, 404},
                                                      {"<html>Sign in to this network</html>"},
                                                      {""},
                                                      {corrupt},
                                                      {penguins, 200, FakeServer::Manner::CutShort}};
  for (const FakeServer::Reply& reply : bad_replies) {
    server.Answer({reply});
    Request();
    Settle();
    EXPECT_TRUE(OffersRetry());
    EXPECT_THAT(manager().LoadingText->text, StartsWith("Error: "));
    EXPECT_FALSE(FileExists(Cached("penguins")) || application().AITeamAssets || completions > 0);
  }

  server.Answer({{penguins}});
  manager().OnRetryButtonClick();
  Settle();
  EXPECT_EQ(completions, 1);
  // Holds for the five failures and the retry alike: the cached team was never asked for again.
  EXPECT_THAT(Asked(), testing::Each("/bundles/Android/penguins"));
}

TEST_F(TeamBundles, ADamagedCacheFileIsFetchedAgain) {
  std::vector<Damage> damages = DamagesOf(knights);
  damages.push_back({"cut to 1000 bytes", knights.substr(0, 1000)});
  // Keeps the opponent out of it, so any request that reaches the server is for the damaged file.
  WriteFile(Cached("penguins"), penguins);
  int fetched = 0;
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    WriteFile(Cached("knights"), damage.bytes);
    // The server's list keeps growing over the rounds, so a fetch shows as a change from this
    // count.
    const std::size_t asked = server.Requests().size();
    server.Answer({{knights}});
    Launch(server.Settings());
    Request();
    Settle();
    EXPECT_EQ(completions, 1);
    // A flipped bit that libzip does not notice, in a name or a date, leaves a bundle that still serves.
    if (server.Requests().size() == asked) {
      EXPECT_TRUE(damage.what.starts_with("bit"));
      continue;
    }
    ++fetched;
    // The good download must also replace the damaged file, or every later start would fetch it
    // again.
    EXPECT_TRUE(ReadFile(Cached("knights")) == knights);
    EXPECT_TRUE(application().PlayerTeamAssets->Bytes() == knights);
  }
  // Guards against the early continue above: if most damage went unnoticed, the loop alone would
  // still pass.
  EXPECT_GE(fetched, 11);
}

TEST_F(TeamBundles, ACacheThatCannotBeWrittenDoesNotStopTheMatch) {
  WriteFile(data_dir.path() / "Bundles", "a file where the folder should be");
  server.Answer({{knights}, {penguins}});
  Request();
  Settle();
  EXPECT_EQ(completions, 1);
}

TEST_F(TeamBundles, ATeamNameCannotLeadOutOfTheCache) {
  // A valid reply is waiting, so the request fails because of the name and not for want of an
  // answer. The server must not be asked at all.
  server.Answer({{knights}});
  Request("../ESCAPED");
  Settle();
  EXPECT_TRUE(OffersRetry());
  EXPECT_THAT(Asked(), testing::IsEmpty());
}

TEST_F(TeamBundles, CancellingForgetsTheTeamThatWasLoaded) {
  WriteFile(Cached("knights"), knights);
  // Without settings there is no server to ask. The user's team still loads from the cache and the
  // opponent's fails, which leaves the half-finished state that cancelling has to clear.
  Launch({});
  Request();
  Settle();
  ASSERT_TRUE(OffersRetry() && application().PlayerTeamAssets);
  manager().OnCancelButtonClick();
  EXPECT_FALSE(ShowsPanel() || application().PlayerTeamAssets);
}

}  // namespace
}  // namespace tevra
