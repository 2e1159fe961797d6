/*
 * Checks sound and video by what comes out: the loudest sample of the mix, the colour of a decoded
 * picture, the time and error that a player reports. Tests that need sound choose an output and
 * restart the engine with it, since the settings are made before the restart. The loopback output
 * lets the mix be taken back, and its peak serves as the measure of volume.
 */
#include "platform/audio/mixer.h"
#include "platform/audio/sound_device.h"
#include "platform/storage/files.h"
#include "platform/video/picture_reel.h"
#include "platform/video/video_player.h"
#include "support/engine_test.h"
#include "support/fake_server.h"

namespace tevra {
namespace {

/// Holds tone.ogg, one second at half strength, and red_green_blue.mp4: a second of each colour at ten frames
/// a second, with a tone under the first two.
const std::filesystem::path kData = EngineConfig::DefaultAssetsDir() / ".." / "tests" / "platform" / "data";
const std::string kVideo = kData / "red_green_blue.mp4";

class MediaTest : public EngineTest {
 protected:
  void StartWith(SoundOutput output) {
    config.assets_dir = kData;
    config.sound = output;
    Restart();
  }

  /// The loudest sample of the next tenth of a second, once a change has settled.
  float Peak() {
    Frames(2);
    // Discards what was mixed before, so that only the tenth of a second that follows is measured.
    Service<SoundDevice>().TakeMix();
    RunFor(0.1);
    float peak = 0;
    for (const float sample : Service<SoundDevice>().TakeMix()) peak = std::max(peak, std::abs(sample));
    return peak;
  }

  static AudioSource& AddTone() {
    AudioSource& source = Object::Create("Source").Add<AudioSource>();
    source.clip = RequireResource<AudioClip>("tone");
    return source;
  }
};

TEST_F(MediaTest, PlayingLastsAsLongWithOrWithoutADevice) {
  for (const SoundOutput output : {SoundOutput::None, SoundOutput::Loopback}) {
    StartWith(output);
    // Stopped game time must not hold the sound up. At 60 frames a second, 59 frames fall just
    // short of the one-second tone and 61 just past it, with a device or without.
    SetTimeScale(0);
    AudioSource& source = AddTone();
    EXPECT_FLOAT_EQ(source.clip->length, 1);
    source.Play();
    Frames(59);
    EXPECT_TRUE(source.IsPlaying());
    Frames(2);
    EXPECT_FALSE(source.IsPlaying());
  }
}

TEST_F(MediaTest, VolumeMuteAndSnapshotsShapeTheMix) {
  StartWith(SoundOutput::Loopback);
  AudioSource& source = AddTone();
  EXPECT_EQ(DecodeSamples(source.clip->bytes).size(), std::size_t{kSampleRate} * kChannels);
  source.loop = true;
  source.group = "Crowd";
  source.Play();
  // Longer than the clip, so what is heard afterwards proves the loop.
  RunFor(1.5);
  EXPECT_NEAR(Peak(), 0.5, 0.05);
  source.volume = 0.5;
  EXPECT_NEAR(Peak(), 0.25, 0.03);
  source.mute = true;
  EXPECT_EQ(Peak(), 0);
  source.mute = false;

  MixerSnapshot{{{"Crowd", 0}}}.TransitionTo(1);
  RunFor(0.5);
  // The way back starts from where the fade had got to. After half a second the group is at 0.5,
  // and the 0.13 seconds that Peak takes bring it to about 0.57, which times the 0.25 from before
  // gives 0.14.
  MixerSnapshot{}.TransitionTo(1);
  EXPECT_NEAR(Peak(), 0.14, 0.02);
  source.Stop();
  EXPECT_EQ(Peak(), 0);
  source.PlayOneShot(source.clip);
  EXPECT_GT(Peak(), 0.1);
  // The one-shot ends after its second although the source is set to loop.
  RunFor(1);
  EXPECT_EQ(Peak(), 0);
}

TEST_F(MediaTest, ASoundThatNothingHoldsLeavesTheDeviceAtTheNextFrame) {
  StartWith(SoundOutput::Loopback);
  SoundDevice& device = Service<SoundDevice>();
  // A copy of its own, so that once voice and clip are reset here no other holder of the resource
  // keeps the sound alive.
  auto clip = std::make_shared<AudioClip>(*RequireResource<AudioClip>("tone"));
  auto voice = device.MakeVoice(clip);
  ASSERT_NE(voice, nullptr);
  Frames(1);
  EXPECT_EQ(device.SoundsHeld(), 1);
  voice.reset();
  clip.reset();
  Frames(1);
  EXPECT_EQ(device.SoundsHeld(), 0);
}

TEST_F(MediaTest, EveryMomentHasItsPictureInAnyOrder) {
  PictureReel reel(std::make_shared<const std::string>(ReadFile(kVideo)));
  // The times jump back and forth and touch the borders: 1 already belongs to green, and 3, the
  // very end, still shows the last blue picture.
  const std::pair<double, int> brightest_channel[] = {{0, 0},   {0.95, 0}, {1, 1}, {3, 2},
                                                      {1.9, 1}, {0.2, 0},  {2, 2}};
  for (const auto& [time, channel] : brightest_channel) {
    const Pixels picture = reel.PictureAt(time).value();
    const auto last = picture.rgba.end() - 4;
    EXPECT_EQ(std::max_element(last, last + 3) - last, channel) << time;
    // Asking again for the same moment gives nothing, as the picture has not changed.
    EXPECT_FALSE(reel.PictureAt(time));
  }
}

TEST_F(MediaTest, AVideoPlaysFromAnAddressWithItsSoundAndSeeks) {
  FakeServer server;
  server.Answer({{ReadFile(kVideo)}});
  config.settings = server.Settings();
  StartWith(SoundOutput::Loopback);
  VideoPlayer& player = Object::Create("Player").Add<VideoPlayer>();
  player.SetSource(server.address());
  player.Play();
  while (player.IsPlaying() && !player.IsPrepared()) Frames(1);
  EXPECT_EQ(player.FrameCount(), 30);
  EXPECT_EQ(player.texture()->Size(), glm::ivec2(66, 36));
  EXPECT_GT(Peak(), 0.3);
  // Frame 22 is 2.2 seconds in, under the silent blue part. Measuring the peak takes about 0.13
  // seconds, more than one video frame, hence 23 below.
  player.SetFrame(22);
  EXPECT_LT(Peak(), 0.01);
  EXPECT_EQ(player.Frame(), 23);
  // A time before the start is taken as 0.
  player.SetTime(-5);
  player.Pause();
  EXPECT_EQ(Peak(), 0);
  EXPECT_EQ(player.Time(), 0);

  player.speed = 2;
  player.Play();
  // At double speed the three seconds last 1.5, so the video is over. With loop set, the same wait
  // ends early in the second round, where the tone sounds again.
  RunFor(1.6);
  EXPECT_FALSE(player.IsPlaying());
  player.loop = true;
  player.Play();
  RunFor(1.6);
  EXPECT_GT(Peak(), 0.3);
}

TEST_F(MediaTest, ADamagedVideoIsAnErrorNeverACrash) {
  const std::string whole = ReadFile(kVideo);
  const auto error_of = [&](const std::string& bytes) {
    const Ref<VideoPlayer> player = Object::Create("Player").Add<VideoPlayer>();
    WriteFile(data_dir.path() / "video", bytes);
    player->SetSource(data_dir.path() / "video");
    player->Play();
    // A little longer than the whole video, so damage near its end is met as well.
    RunFor(3.2);
    return player->Error();
  };
  EXPECT_EQ(error_of(whole), "");
  for (const std::string& bytes : {std::string(), std::string("<html>"), whole.substr(0, whole.size() / 2)}) {
    EXPECT_NE(error_of(bytes), "");
  }
  for (int round = 0; round < 20; ++round) {
    std::string flipped = whole;
    for (int flip = 0; flip < 10; ++flip) flipped[RandomInt(0, static_cast<int>(whole.size()) / 2)] ^= 0x55;
    // The result is not compared, because some flipped bytes may do no harm. The call only has to
    // return.
    error_of(flipped);
  }
}

}  // namespace
}  // namespace tevra
