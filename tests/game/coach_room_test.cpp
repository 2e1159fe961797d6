/*
 * Checks that lessons and the tutorial are downloaded, stored, played and stopped, from the taps
 * of a user to the files on disk. One kind of server hands out real videos, while the other gives
 * scripted answers, slow, missing or damaged. The tutorial is fetched as the game starts, so a
 * script for a lesson has to reckon with that request first. Playback is judged by the peak of the
 * sound and by comparing pictures.
 */
#include "coachroom/tutorial_video.h"
#include "frontend/audio/audio_manager.h"
#include "platform/audio/sound_device.h"
#include "platform/shell/offscreen.h"
#include "platform/storage/settings_store.h"
#include "support/video_test.h"

namespace tevra {
namespace {

constexpr char kTutorialOnServer[] = "uploads/file_1567579374369.MP4";
constexpr float kAudible = 0.05f;

class CoachRoomTest : public VideoTest {
 protected:
  void OpenMenu() {
    Start();
    Tap("Start");
  }
  void EnterRoomFromSeasonScreen() {
    Tap("Season");
    Tap("Coach Room");
    WaitForControl("Watch Cover 1");
  }

  /// The peak of the next half second.
  float Loudness() {
    // Gives a change just made time to reach the mix, which is then thrown away before the half
    // second that counts.
    Step(0.2);
    Service<SoundDevice>().TakeMix();
    Step(0.5);
    float peak = 0;
    for (const float sample : Service<SoundDevice>().TakeMix()) peak = std::max(peak, std::abs(sample));
    return peak;
  }
  /// A band across the middle of the screen, which shows the video and none of its controls.
  std::string Picture() {
    game->Draw();
    const std::vector<uint8_t> rgba = ReadOffscreen().rgba;
    // The second quarter of the bytes: of a picture 1000 rows high, rows 250 to 499.
    return {rgba.begin() + std::ssize(rgba) / 4, rgba.begin() + std::ssize(rgba) / 2};
  }
  static bool MusicIsMuted() { return AudioManager::instance->isMuteMusic; }
  static VideoPlayer& Tutorial() { return *FindComponent<playTutorialScript>()->videoPlayer; }
};

TEST_F(CoachRoomTest, ALessonIsDownloadedWatchedAndControlledFromTheSeasonScreen) {
  const TestServer server;
  Use(server);
  config.sound = SoundOutput::Loopback;
  OpenMenu();
  EnterRoomFromSeasonScreen();
  EXPECT_LT(Loudness(), 0.001f) << "the menu's music plays on";

  Tap("Watch Cover 1");
  AwaitText("Click to Play");
  EXPECT_TRUE(ReadFile(VideoFilePath("Cover 1")) == Served("videos/cover_1.mp4"));
  Shot("room_downloaded");
  Tap("Watch Cover 1");
  Step(0.5);
  // Each try moves the game on by 0.7 seconds, as Loudness steps it.
  Await([&] { return Loudness() > kAudible; });
  EXPECT_FALSE(Movie().IsPlaying()) << "that was not the coach";
  WaitForControl("Pause", kIntroSeconds);
  Await([&] { return Loudness() > kAudible; });
  const std::string title_card = Picture();
  Step(4);
  EXPECT_TRUE(Picture() != title_card);

  Tap("Pause");
  // Pictures are compared byte for byte, so a single frame more would show.
  const std::string paused = Picture();
  Step(1);
  EXPECT_LT(Loudness(), 0.001f);
  EXPECT_TRUE(Picture() == paused);
  TapAlong("Seek", 0.75f);
  EXPECT_NEAR(Movie().Time(), 0.75 * Movie().Length(), 1);
  EXPECT_TRUE(Picture() != paused);

  // Back to the start, so that both measurements hear the same passage. At a volume of 0.3 the
  // second must be 0.2 to 0.4 of the first.
  Tap("Replay");
  const float full = Loudness();
  TapAlong("VolumeSlider", 0.3f);
  Tap("Replay");
  EXPECT_NEAR(Loudness() / full, Movie().volume, 0.1);
  // Without this, a slider that did nothing would pass the check above with a ratio of 1 to a
  // volume of 1.
  EXPECT_LT(Movie().volume, 0.35);

  Tap("Back");
  Tap("Home");
  WaitForScene("MainMenu(UI)");
  WaitForControl("Quick Game");
  EXPECT_FALSE(MusicIsMuted());
  EXPECT_FALSE(FileExists(PlaybackCopyPath()));
  EXPECT_EQ(Prefs().GetString("IsGameLaunchedFirstTime"), "No");
}

TEST_F(CoachRoomTest, ADownloadGoesOnAfterTheRoomIsLeft) {
  FakeServer server;
  server.Answer({{.status = 404}});
  Use(server);
  OpenMenu();
  // The button can be tapped once the tutorial's request has had its 404, so the next answers go
  // to the lesson.
  Await([] { return CanTap("Tutorial"); });
  EnterRoomFromSeasonScreen();
  const std::string video(30, 'v');
  // Thirty bytes that trickle in leave time to go back to the menu halfway.
  server.Answer({{.body = video, .manner = FakeServer::Manner::Trickling}, {.status = 404}});
  Tap("Watch Cover 1");
  Await([] { return Sees("Downloading") && !Sees("Downloading0%"); });
  Room().OnBackButton();
  // A part of a video must never stand under its final name, where it would pass for a whole one.
  EXPECT_FALSE(FileExists(VideoFilePath("Cover 1")));
  WaitForScene("MainMenu(UI)");
  Await([] { return FileExists(VideoFilePath("Cover 1")); });
  EXPECT_EQ(ReadFile(VideoFilePath("Cover 1")), video);
}

TEST_F(CoachRoomTest, TheTutorialIsFetchedOnceAndStillPlaysWhenTheServerIsGone) {
  TestServer server;
  Use(server);
  OpenMenu();
  Await([] { return CanTap("Tutorial"); });
  EXPECT_TRUE(ReadFile(VideoFilePath("Tutorial_Video")) == Served(kTutorialOnServer));
  CheckLayout("menu_with_tutorial_button");
  Tap("Tutorial");
  Await([] { return Tutorial().Time() > 0; });
  // The file is on disk already, yet with the server up the video comes from there. The second
  // viewing, after the server is killed, has to do without it.
  EXPECT_EQ(Tutorial().Source(), server.address() + "/" + kTutorialOnServer);
  EXPECT_TRUE(MusicIsMuted());
  Tutorial().SetTime(20);
  Tap("PlayPause");
  EXPECT_FALSE(Tutorial().IsPlaying());
  CheckLayout("tutorial_video");
  Tap("PauseAndPlay");
  EXPECT_TRUE(Tutorial().IsPlaying());
  Tap("Home");
  EXPECT_FALSE(Tutorial().IsPlaying());
  EXPECT_FALSE(MusicIsMuted());

  server.Kill();
  Tap("Tutorial");
  Await([] { return Tutorial().Time() > 0; });
  Key("Escape");
  WaitForControl("Quick Game");
  EXPECT_FALSE(Tutorial().IsPlaying());
}

TEST_F(CoachRoomTest, ATutorialThatIsSlowAndThenDamagedIsReportedAndRemoved) {
  FakeServer server;
  // Both answers arrive in full and neither is a video, so the damage shows when it is played and
  // not during the download.
  server.Answer(
      {{.body = std::string(20, 'x'), .manner = FakeServer::Manner::Trickling}, {.body = "no video"}});
  Use(server);
  Start();
  const Ref<playTutorialScript> script = FindComponent<playTutorialScript>();
  Step(0.1);
  EXPECT_TRUE(script->DownloadingText->object().IsActive());
  EXPECT_FALSE(script->tutorialButton->interactable);
  Tap("Start");
  Await([] { return CanTap("Tutorial"); });
  ASSERT_TRUE(FileExists(VideoFilePath("Tutorial_Video")));

  Tap("Tutorial");
  AwaitText("could not be played");
  EXPECT_FALSE(FileExists(VideoFilePath("Tutorial_Video")));
  CheckLayout("tutorial_failed");
  Tap("Home");
  WaitForControl("Tutorial");
}

}  // namespace
}  // namespace tevra
