#pragma once

#include <future>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/engine.h"

namespace tevra::platform {

/// One clip sounding on the device, until this is destroyed.
class Voice {
 public:
  explicit Voice(unsigned buffer);
  Voice(const Voice&) = delete;
  ~Voice();

  void Adjust(float gain, float pitch, bool loop);
  void PlayFrom(double seconds);
  double Position() const;

 private:
  unsigned source_ = 0;
};

/// Where sound goes, as EngineConfig::sound says. The game never asks it anything, so a run is the same with
/// or without a device.
class SoundDevice : public EngineService {
 public:
  SoundDevice();
  ~SoundDevice() override;

  /// Null when there is no device, and while the clip is being decoded in the background. The clip must
  /// outlive the voice.
  std::unique_ptr<Voice> MakeVoice(const std::shared_ptr<AudioClip>& clip);

  /// How many sounds are decoded and ready, or being decoded.
  std::size_t SoundsHeld() const { return sounds_.size(); }

  /// With SoundOutput::Loopback, what was mixed since the last call: left and right in turn, from -1 to 1.
  std::vector<float> TakeMix() { return std::exchange(mix_, {}); }

 private:
  struct Sound {
    std::future<std::vector<std::int16_t>> decoding;
    unsigned buffer = 0;
  };

  void EndFrame() override;
  void Upload(const AudioClip& clip, Sound& sound);
  void ForgetUnusedSounds();

  bool loopback_;
  void* device_ = nullptr;
  void* context_ = nullptr;
  std::map<std::weak_ptr<AudioClip>, Sound, std::owner_less<>> sounds_;
  std::vector<float> mix_;
};

}  // namespace tevra::platform
