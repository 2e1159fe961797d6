#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/render/texture.h"

namespace tevra::platform {

class PictureReel;
class Transfer;

/// Plays an MP4 into a texture, with its sound. It follows the engine's clock and ignores the time scale.
class VideoPlayer : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  /// A file's path, or a web address, which is fetched whole before it plays. Another source stops the
  /// player.
  void SetSource(const std::string& source);
  const std::string& Source() const { return source_; }

  /// Gets ready in the coming frames. Once prepared, the player no longer needs its file.
  void Prepare();
  bool IsPrepared() const { return reel_ != nullptr; }

  /// Prepares first if need be. At the end of the video it starts over.
  void Play();
  void Pause();
  /// Lets go of the video and blanks the picture.
  void Stop();
  /// True from Play on, also while preparing, until Pause, Stop, the end or a failure.
  bool IsPlaying() const { return playing_; }

  /// Why the video could not be fetched or decoded. Empty again from the next Prepare or Play.
  const std::string& Error() const { return error_; }

  /// In seconds. A seek past either end stops at that end; before the player is prepared it does nothing.
  double Time() const { return time_; }
  void SetTime(double seconds);
  double Length() const;

  int Frame() const;
  void SetFrame(int frame);
  /// Both 0 until prepared.
  int FrameCount() const;
  double FrameRate() const;

  /// The same texture for the player's whole life.
  const TexturePtr& texture() const { return texture_; }

  float volume = 1;
  float speed = 1;
  bool loop = false;

 private:
  void OnDisable() override { Stop(); }
  void Update() override;
  void Load();
  void Open(std::string bytes);
  void Advance();
  void RestartSound();

  std::string source_;
  std::string error_;
  bool preparing_ = false;
  bool playing_ = false;
  double time_ = 0;
  TexturePtr texture_;
  std::unique_ptr<Transfer> download_;
  std::unique_ptr<PictureReel> reel_;
  Ref<AudioSource> sound_;
};

}  // namespace tevra::platform
