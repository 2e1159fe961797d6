/*
 * Exercises two trial scenes that fetch a video from a local test server: one keeps it enciphered
 * in a cache, the other plays it from a plain file. Each test starts a scene, takes hold of its
 * component and works the buttons. Stopping the server part of the way through shows whether a
 * video comes from the disk or from the network.
 */
#include "coachroom/file_cipher.h"
#include "coachroom/trials/encrypted_cache.h"
#include "coachroom/trials/plain_player.h"
#include "platform/net/network.h"
#include "support/damage.h"
#include "support/video_test.h"

namespace tevra {
namespace {

using testing::HasSubstr;

class TrialTest : public VideoTest {
 protected:
  TrialTest() { Use(server); }

  TestServer server;
};

TEST_F(TrialTest, TheCacheIsFetchedOnceKeptEncipheredAndCleanedUp) {
  Start("VideoCacheTest");
  VideoManager& cache = *FindComponent<VideoManager>();
  const std::string stored = PersistentDataPath() + "/sampleVid.hop";
  Tap("Start");
  Await([&] { return cache.vp->IsPrepared(); });
  EXPECT_EQ(CryptManager::Decrypt(ReadFile(stored), Setting("video_password")), Served("videos/cover_2.mp4"));
  CheckLayout("trial_cache");
  // Half a second later the video has passed its end, so still playing means that it starts over.
  cache.vp->SetTime(cache.vp->Length() - 0.1);
  Step(0.5);
  EXPECT_TRUE(cache.vp->IsPlaying());

  // With the server gone, a prepared video can come from nowhere but the stored file.
  server.Kill();
  Tap("Start");
  Step(0.1);
  EXPECT_THAT(cache.statusText->text, testing::StartsWith("\n\n Found the file"));
  EXPECT_TRUE(cache.vp->IsPrepared());

  Tap("Clean up");
  Step(0.1);
  EXPECT_FALSE(FileExists(stored));
  EXPECT_FALSE(FileExists(cache.tempFilePath));
  // The server is still down, so this fetch fails, and the failure must not leave a stored file or
  // a temporary one behind.
  Tap("Start");
  Await([&] { return cache.request->IsDone(); });
  Step(0.1);
  EXPECT_THAT(ListFiles(PersistentDataPath(), "sampleVid*"), testing::IsEmpty());
}

TEST_F(TrialTest, ACacheThatDoesNotDecipherIsDroppedAndQuittingLeavesNoPlainCopy) {
  Start("VideoCacheTest");
  VideoManager& cache = *FindComponent<VideoManager>();
  WriteFile(PersistentDataPath() + "/sampleVid.hop", "not whole blocks");
  Tap("Start");
  EXPECT_THAT(cache.statusText->text, HasSubstr("has been deleted"));

  Tap("Start");
  Await([&] { return cache.vp->IsPrepared(); });
  // Copied now because the component that holds the path is gone after Quit.
  const std::string copy = cache.tempFilePath;
  ASSERT_TRUE(FileExists(copy));
  Tap("Quit");
  EXPECT_TRUE(game->engine().quit_requested);
  Quit();
  EXPECT_FALSE(FileExists(copy));
}

TEST_F(TrialTest, ADamagedCacheIsPlayedOrDroppedAndNeverStopsTheScene) {
  Start("VideoCacheTest");
  VideoManager& cache = *FindComponent<VideoManager>();
  const std::string stored = PersistentDataPath() + "/sampleVid.hop";
  const std::string sound = CryptManager::Encrypt(Served("videos/cover_2.mp4"), Setting("video_password"));
  // Without a server a dropped cache cannot be fetched again, so what plays in the loop is the
  // damaged file itself.
  server.Kill();
  int dropped = 0;
  for (const Damage& damage : DamagesOf(sound)) {
    SCOPED_TRACE(damage.what);
    WriteFile(stored, damage.bytes);
    Tap("Start");
    // Some damage still deciphers and plays, so either outcome is accepted for a single case. The
    // count after the loop makes sure that the checks do reject files.
    const auto is_dropped = [&] {
      return cache.statusText->text.find("has been deleted") != std::string::npos;
    };
    Await([&] { return is_dropped() || cache.vp->IsPlaying(); });
    if (is_dropped()) {
      ++dropped;
      EXPECT_FALSE(FileExists(stored));
    }
    EXPECT_THAT(game->engine().first_aborted_steps, testing::IsEmpty());
  }
  // Each cut breaks the last block, and each other type is no whole block.
  EXPECT_GE(dropped, 9);
}

TEST_F(TrialTest, ThePlainPlayerFetchesStepsAndDoublesItsSpeed) {
  Start("VideoPlayerTest");
  VideoPlayPauseControl& player = *FindComponent<VideoPlayPauseControl>();
  server.Kill();
  Tap("Download and play");
  AwaitText("Retry");
  CheckLayout("trial_player_retry");
  server.Start();
  Tap("Download and play");
  Await([&] { return player.movie->IsPrepared(); });

  Tap("Forward");
  CheckLayout("trial_player");
  // Each tap switches between the two speeds. Half a second of game time must move the video on by
  // 1, 0.5 and 1 seconds.
  for (const double speed : {2, 1, 2}) {
    Tap("1x / 2x");
    const double before = player.movie->Time();
    Step(0.5);
    EXPECT_NEAR(player.movie->Time() - before, speed / 2, 0.02);
  }
  Tap("PlayPause");
  const double paused_at = player.movie->Time();
  // While the video is paused, a tap on the slider does not seek: a moment later the slider is
  // back at the place where the video stands. Rewind does work during a pause and takes exactly 5
  // seconds off.
  TapAlong("Position", 0.9f);
  Step(0.1);
  EXPECT_NEAR(player.slider->value, paused_at / player.movie->Length(), 0.001);
  Tap("Rewind");
  EXPECT_NEAR(player.movie->Time(), paused_at - 5, 0.001);
}

TEST_F(TrialTest, ThePlainPlayerOffersAFetchedFileWhileThereIsANetwork) {
  Start("VideoPlayerTest");
  WriteFile(VideoFilePath("Video1"), Served("videos/cover_3.mp4"));
  Tap("Download and play");
  WaitForControl("Already downloaded");
  // The control that is already on offer has to change as soon as the network goes, without
  // another tap.
  Service<Network>().forced_reachability = false;
  WaitForControl("Check your network");
  EXPECT_FALSE(CanTap("Already downloaded"));

  Service<Network>().forced_reachability = true;
  Tap("Download and play");
  Tap("Already downloaded");
  WaitUntil([] { return FindComponent<VideoPlayer>()->Time() > 0.2; });
}

}  // namespace
}  // namespace tevra
