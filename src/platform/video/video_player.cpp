/*
 * Update drives the player: while it is preparing, Update calls Load, which ends in Open once the
 * bytes are there. After that it calls Advance and puts the picture for time_ into the texture.
 * The methods change playing_ and time_ first and then call RestartSound, which brings the sound
 * in line with both. A runtime_error raised on the way ends in Stop, with its text kept in error_.
 */
#include "platform/video/video_player.h"

#include <algorithm>
#include <utility>

#include "platform/core/log.h"
#include "platform/net/transfer.h"
#include "platform/scene/object.h"
#include "platform/storage/files.h"
#include "platform/video/picture_reel.h"

namespace tevra::platform {
namespace {

/// In the usual shape of a video, so that a surface which fits the picture keeps its size while it waits.
Pixels Black() {
  Pixels blank{{16, 9}, {}};
  // 16 x 9 makes 144 opaque pixels, so 576 bytes.
  for (int left = blank.size.x * blank.size.y; left > 0; --left)
    blank.rgba.insert(blank.rgba.end(), {0, 0, 0, 255});
  return blank;
}

std::shared_ptr<AudioClip> SoundOf(const MediaBytes& video) {
  try {
    return AudioClip::FromBytes("video", video);
  } catch (const MediaError&) {
    return nullptr;  // A video may be silent.
  }
}

}  // namespace

VideoPlayer::VideoPlayer() : texture_(Texture::FromPixels(Black())) { texture_->mipmaps = false; }

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetSource(const std::string& source) {
  if (source == source_) return;
  Stop();
  source_ = source;
}

void VideoPlayer::Prepare() {
  error_.clear();
  preparing_ = !IsPrepared();
}

void VideoPlayer::Play() {
  if (playing_) return;
  Prepare();
  playing_ = true;
  // Length() is 0 until the reel exists, so an unprepared player starts at 0, as does one that
  // stands at its end. playing_ is already true here, so SetTime also starts the sound.
  SetTime(time_ < Length() ? time_ : 0);
}

void VideoPlayer::Pause() {
  playing_ = false;
  RestartSound();
}

void VideoPlayer::Stop() {
  Pause();
  preparing_ = false;
  time_ = 0;
  download_.reset();
  reel_.reset();
  if (sound_) sound_->clip = nullptr;
  texture_->SetPixels(Black());
}

void VideoPlayer::SetTime(double seconds) {
  time_ = std::clamp(seconds, 0.0, Length());
  RestartSound();
}

double VideoPlayer::Length() const { return reel_ ? reel_->Length() : 0; }
int VideoPlayer::FrameCount() const { return reel_ ? reel_->FrameCount() : 0; }
double VideoPlayer::FrameRate() const { return reel_ ? FrameCount() / Length() : 0; }

int VideoPlayer::Frame() const {
  // The cast cuts off the fraction, so without this a product such as 6.9999999 would give frame 6
  // after a seek to frame 7.
  constexpr double kRounding = 1e-6;
  return static_cast<int>(time_ * FrameRate() + kRounding);
}

void VideoPlayer::SetFrame(int frame) {
  if (reel_) SetTime(frame / FrameRate());
}

void VideoPlayer::Update() {
  try {
    if (reel_) {
      Advance();
    } else if (preparing_) {
      Load();
    }
    if (!reel_) return;
    // Open sets the reel and the sound source together, and a failure in between drops the reel,
    // so a reel here means that sound_ is set.
    sound_->volume = volume;
    sound_->pitch = speed;
    if (auto picture = reel_->PictureAt(time_)) texture_->SetPixels(std::move(*picture));
  } catch (const std::runtime_error& error) {
    Stop();
    error_ = error.what();
    LogError("The video {} cannot be played: {}", source_, error_);
  }
}

void VideoPlayer::Load() {
  if (!source_.starts_with("https://") && !source_.starts_with("http://")) return Open(ReadFile(source_));
  if (!download_) download_ = std::make_unique<Transfer>(source_);
  if (!download_->IsDone()) return;
  if (download_->Failed()) throw std::runtime_error(download_->Error());
  // Empties download_ before opening, while the temporary keeps the transfer alive until Open
  // returns.
  Open(std::exchange(download_, nullptr)->Body());
}

void VideoPlayer::Open(std::string bytes) {
  const auto video = std::make_shared<const std::string>(std::move(bytes));
  reel_ = std::make_unique<PictureReel>(video);
  preparing_ = false;
  if (!sound_) sound_ = object().Add<AudioSource>();
  sound_->keep_in_step = true;
  sound_->clip = SoundOf(video);
  RestartSound();
}

void VideoPlayer::Advance() {
  if (!playing_) return;
  time_ += RealDeltaTime() * speed;
  if (time_ < Length()) return;
  // Without loop, time_ stays at Length(), which the next Play takes as its cue to start from 0.
  playing_ = loop;
  SetTime(loop ? 0 : Length());
}

void VideoPlayer::RestartSound() {
  if (sound_) playing_ ? sound_->PlayFrom(time_) : sound_->Stop();
}

}  // namespace tevra::platform
