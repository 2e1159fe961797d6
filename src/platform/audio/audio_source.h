#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace tevra::platform {

/// Plays clips. Its state follows the engine's clock, not a device, and ignores the time scale: sound goes on
/// through a pause. Disabling it stops it.
class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  /// From the start of `clip`, also when it is already playing. Does nothing without a clip.
  void Play() { PlayFrom(0); }
  void PlayFrom(double seconds);
  /// Plays a clip once, over whatever else this source plays.
  void PlayOneShot(const std::shared_ptr<AudioClip>& sound);
  /// Ends one-shots too.
  void Stop();
  bool IsPlaying() const;

  std::shared_ptr<AudioClip> clip;
  float volume = 1;  ///< From 0 to 1.
  bool mute = false;
  bool loop = false;
  bool play_on_start = false;
  float pitch = 1;    ///< Also the speed.
  std::string group;  ///< Its name in a MixerSnapshot.
  /// Puts the device right when it strays from the engine's clock, as the sound of a video needs.
  bool keep_in_step = false;

 private:
  struct Playback;

  void OnStart() override;
  void OnDisable() override { Stop(); }
  void LateUpdate() override;
  void Advance(Playback& playback);

  std::vector<Playback> playbacks_;
};

}  // namespace tevra::platform
