/*
 * Drives the coaching room as a user would, through its list of lessons, the download of a video,
 * the spoken introduction and the player. The tests share one pattern: put a video on the disk or
 * set up a server's replies, tap a lesson, step the clock and then look at the screen and the
 * files. Two files matter throughout, the stored video and the playback copy made from it, and
 * most checks ask which of them exists at a given moment.
 */
#include "coachroom/lesson_intro.h"
#include "coachroom/seek_bar.h"
#include "coachroom/video_events.h"
#include "coachroom/video_row.h"
#include "frame/data_asset.h"
#include "frame/records/video_catalogue.h"
#include "platform/render/camera.h"
#include "support/full_disk.h"
#include "support/video_test.h"

namespace tevra {
namespace {

using Manner = FakeServer::Manner;
using testing::IsEmpty;

class RoomTest : public VideoTest {
 protected:
  void Enter() {
    Start("VCClassRoom");
    WaitForControl("Watch Cover 0");
  }
  /// As after a download in an earlier visit.
  void EnterWithVideo(const std::string& bytes) {
    Enter();
    // Written after the list is up and before any tap, so the tap that follows finds the video on
    // the disk and goes straight to the introduction.
    WriteFile(VideoFilePath("Cover 0"), bytes);
  }
  void WatchUntilItPlays() {
    EnterWithVideo(Served("videos/cover_0.mp4"));
    Tap("Watch Cover 0");
    // The video waits for the end of the introduction, and the extra 0.1 seconds carry the clock
    // past that point.
    Step(kIntroSeconds + 0.1);
    ASSERT_TRUE(Movie().IsPlaying());
  }
};

TEST_F(RoomTest, TheListAppearsOnceTheCameraIsNearAndHoldsEveryLesson) {
  Start("VCClassRoom");
  EXPECT_FALSE(Sees("Cover 0"));
  Shot("room_door");
  WaitFor("Cover 0");
  EXPECT_GT(Camera::Main()->object().Position().z, -5.5f);
  EXPECT_FALSE(Room().virtualCoachObj->IsActive());
  Step(2);
  CheckLayout("room_list");
  EXPECT_EQ(Room().Rows().size(), 12u);
  ScrollTo("Watch Cover 3 Buzz", "Videos");
  EXPECT_TRUE(Sees("Cover 2 Tampa"));
  CheckLayout("room_list_end");
}

TEST_F(RoomTest, EveryLessonIsServedPlayableAndIntroducedInTime) {
  Enter();
  for (const auto& entry : LoadDataAsset<VirtualCoachVideoData>("VirtualCoachVideoData").videosInformation) {
    SCOPED_TRACE(entry.nameOfVideo);
    const LessonNote note = NoteOn(entry.ProductID);
    Movie().SetSource((config.assets_dir / "server").string() + entry.Video_link);
    Movie().Prepare();
    game->Frame();
    EXPECT_THAT(Movie().Length(), testing::AllOf(testing::Ge(20), testing::Le(40)));
    // The length in the note is kept by hand apart from the video, so a replaced video needs its
    // note changed too once they differ by more than a second.
    EXPECT_NEAR(note.seconds, Movie().Length(), 1);
    EXPECT_TRUE(FindTexture(note.thumbnail));
    // The voice has to be shorter than the introduction, or it would still be talking when the
    // video begins.
    EXPECT_LT(RequireResource<AudioClip>(note.voice)->length, kIntroSeconds);
  }
}

TEST_F(RoomTest, TheCoachTalksForElevenSecondsAndThenTheVideoPlaysFromACopy) {
  EnterWithVideo(Served("videos/cover_0.mp4"));
  Tap("Watch Cover 0");
  // The steps add up to the timeline: the coach talks at 1.5 seconds, points at 1.5 + 2.5 = 4, the
  // room is still loading at 10 and the video plays at 10.6.
  Step(1.5);
  EXPECT_TRUE(Sees("Today we study Cover 0"));
  EXPECT_TRUE(Room().intro->voice->IsPlaying());
  EXPECT_EQ(Room().intro->coach->StateName(), "Talk");
  Step(2.5);
  EXPECT_EQ(Room().intro->coach->StateName(), "Point");
  CheckLayout("room_intro");
  Step(6);
  EXPECT_FALSE(Movie().IsPlaying());
  EXPECT_TRUE(Sees("Loading"));
  Step(0.6);
  EXPECT_TRUE(Movie().IsPlaying());
  EXPECT_FALSE(Sees("Loading"));
  EXPECT_EQ(ReadFile(PlaybackCopyPath()), Served("videos/cover_0.mp4"));
  TapAlong("Seek", 0.55f);
  CheckLayout("room_player");
}

TEST_F(RoomTest, BackDuringTheIntroductionCancelsThePlayback) {
  EnterWithVideo(Served("videos/cover_0.mp4"));
  Tap("Watch Cover 0");
  Step(3);
  Tap("Back");
  EXPECT_FALSE(FileExists(PlaybackCopyPath()));
  EXPECT_FALSE(Room().intro->voice->IsPlaying());
  Step(3);
  Shot("room_list_with_coach");

  // By the end of the next step the first tap lies 3 + 3 + kIntroSeconds - 1 seconds back, which
  // is 5 more than an introduction lasts. A playback that had outlived Back would therefore be
  // running by now, while the second one still has a second to go.
  Tap("Watch Cover 0");
  Step(kIntroSeconds - 1);
  EXPECT_FALSE(Movie().IsPlaying()) << "the first playback went on";
  Key("Escape");
  Step(2);
  EXPECT_FALSE(Movie().IsPlaying());
  EXPECT_TRUE(CanTap("Watch Cover 0"));
}

TEST_F(RoomTest, TheCopyLastsThroughAPauseAndGoesWhenTheVideoEndsOrIsLeft) {
  WatchUntilItPlays();
  Tap("PauseOrPlay");
  Step(1);
  EXPECT_TRUE(CanTap("Play"));
  EXPECT_TRUE(FileExists(PlaybackCopyPath()));
  // The video has barely begun, so a jump of 5 seconds back has to stop at 0 and not go below it.
  Tap("Rewind");
  EXPECT_EQ(Movie().Time(), 0);
  EXPECT_TRUE(Sees("-5"));
  Shot("room_paused");
  Tap("Replay");
  EXPECT_TRUE(CanTap("Pause"));

  // Lessons last 20 to 40 seconds, so at 0.95 there are 1 to 2 seconds left and Forward runs into
  // the end. Time must then equal the length exactly, and reaching the end removes the copy.
  TapAlong("Seek", 0.95f);
  Tap("Forward");
  Step(0.1);
  EXPECT_EQ(Movie().Time(), Movie().Length());
  EXPECT_FALSE(FileExists(PlaybackCopyPath()));
  Tap("Replay");
  Step(1);
  EXPECT_NEAR(Movie().Time(), 1, 0.1);

  Tap("Pause");
  Tap("Back");
  // The player was left while paused, yet its controls must be back in their starting state for
  // the next lesson: an empty bar, and the pause button showing instead of the play button.
  EXPECT_EQ(Room().progressBar->Get<VideoProgressBar>()->progress->fill_amount, 0);
  EXPECT_TRUE(Room().pauseButton->IsActive());
}

TEST_F(RoomTest, TheBarSeeksToBothEndsAndTheVolumeSwitchLeadsItsSlider) {
  WatchUntilItPlays();
  Tap("Pause");
  const Area bar = WaitForControl("Seek").rect;
  // The drag ends in the last pixel column of the screen, beyond the bar, so the seek has to be
  // clamped to the last frame.
  Drag(bar.Centre(), {config.screen_size.x - 1, bar.Centre().y});
  EXPECT_EQ(Movie().Frame(), Movie().FrameCount());
  TapAlong("Seek", 0);
  EXPECT_EQ(Movie().Frame(), 0);

  TapAlong("VolumeSlider", 0.4f);
  EXPECT_NEAR(Movie().volume, 0.4, 0.05);
  // The slider stands near 0.4, so the first tap mutes. The second goes to full volume and not
  // back to 0.4, and the slider follows the switch both times.
  for (const float expected : {0.0f, 1.0f}) {
    Tap("Volume");
    EXPECT_EQ(Movie().volume, expected);
    EXPECT_EQ(Room().volumeSlider->value, expected);
    EXPECT_EQ(Room().muteImage->object().IsActive(), expected == 0);
  }
}

TEST_F(RoomTest, AFailedDownloadLeavesNoFileAndCanBeRetried) {
  FakeServer server;
  Use(server);
  Enter();
  int announced = 0;
  EventManager::OnClickVideoEnable.Subscribe(Room(), [&] { ++announced; });
  const std::string video(4096, 'v');
  // Sets the reply, taps, and waits for the row to offer a retry. Neither a finished video nor a
  // draft may remain, since a later tap would take a stored video as ready to play.
  const auto expect_failure = [&](FakeServer::Reply reply) {
    server.Answer({std::move(reply)});
    Tap("Watch Cover 0");
    AwaitText("\n Retry");
    EXPECT_THAT(ListFiles(PersistentDataPath(), "*.mp4"), IsEmpty());
    EXPECT_THAT(ListFiles(PersistentDataPath(), ".draft*"), IsEmpty());
    EXPECT_TRUE(CanTap("Next Lesson"));
  };
  expect_failure({.body = "No such file", .status = 404});
  CheckLayout("room_retry");
  expect_failure({.body = video, .manner = Manner::CutShort});
  {
    // The limit holds just for this block. The reply set here stays in force afterwards, so the
    // tap on Next Lesson below receives the same whole video with room to store it.
    const FullDisk full(video.size() / 2);
    expect_failure({.body = video});
  }
  // Three failures must not have announced a video; the success below announces exactly one.
  EXPECT_EQ(announced, 0);

  Tap("Next Lesson");
  AwaitText("Click to Play");
  EXPECT_EQ(ReadFile(VideoFilePath("Cover 0")), video);
  EXPECT_EQ(announced, 1);
}

TEST_F(RoomTest, TwoDownloadsOfOneVideoBothReachTheRowOfALaterVisit) {
  FakeServer server;
  const std::string slow(30, 's');
  // The first request gets the slow reply and the second the quick one, so that the two downloads
  // overlap.
  server.Answer({{.body = slow, .manner = Manner::Trickling}, {.body = "quick"}});
  Use(server);
  Enter();
  Tap("Watch Cover 0");
  // Waiting for a figure above 0% makes sure that the first download is really under way before
  // the scene is loaded again.
  Await([] { return Sees("Downloading") && !Sees("Downloading0%"); });
  EXPECT_FALSE(CanTap("Watch Cover 0"));
  EXPECT_FALSE(CanTap("Next Lesson"));
  Shot("room_downloading");

  Service<Scenes>().Load("VCClassRoom");
  Step(0.1);
  Room().mainVCCanvas->SetActive(true);
  Room().Rows()[0]->OnClickVCVideoThumbnail();
  Await([] { return !FindObject("VideoDownloader"); });
  // Either download may finish last, so both contents are accepted, but not a mixture of the two.
  EXPECT_THAT(ReadFile(VideoFilePath("Cover 0")), testing::AnyOf(slow, "quick"));
  EXPECT_EQ(server.Requests().size(), 2u);
  EXPECT_TRUE(Sees("Click to Play"));
}

TEST_F(RoomTest, ARefreshShowsThePercentageUpToNinetySeven) {
  Enter();
  // The percentage is cut and not rounded, so 0.459 reads 45%. A reading of 0.97 still counts as
  // downloading, and anything beyond it, such as 0.971, as finished.
  for (const auto& [reading, text] :
       {std::pair{0.459f, "Downloading45%"}, {0.97f, "Downloading97%"}, {0.971f, "Click to Play"}}) {
    Room().Rows()[0]->FillDetail(reading, {});
    EXPECT_TRUE(Sees(text)) << text;
  }
}

TEST_F(RoomTest, AFileThatDoesNotDecodeIsReportedAndRemoved) {
  const std::string video = Served("videos/cover_0.mp4");
  // A login page in place of a video, the first twentieth of a real one, and an empty file. Each
  // must be removed after the report, or the row would go on offering it.
  for (const std::string& damaged :
       {std::string("<html>Please log in</html>"), video.substr(0, video.size() / 20), std::string()}) {
    EnterWithVideo(damaged);
    Tap("Watch Cover 0");
    WaitFor("damaged", kIntroSeconds + 5);
    EXPECT_FALSE(FileExists(VideoFilePath("Cover 0")));
    EXPECT_FALSE(FileExists(PlaybackCopyPath()));
    CheckLayout("room_damaged");
    Tap("Back to the list");
    Tap("Watch Cover 0");
    AwaitText("Retry");  // There is no server, but it asked.
  }
}

TEST_F(RoomTest, AFullDiskAtPlaybackDoesNotCostTheVideo) {
  EnterWithVideo(Served("videos/cover_0.mp4"));
  {
    // Here it is the playback copy that cannot be written, while the stored video is sound. The
    // message differs from the one for a damaged file, and once the block has ended a second tap
    // must play the video that was kept.
    const FullDisk full(100'000);
    Tap("Watch Cover 0");
  }
  WaitFor("could not be opened");
  Tap("Back");
  Tap("Watch Cover 0");
  WaitForControl("Pause", kIntroSeconds + 1);
}

}  // namespace
}  // namespace tevra
