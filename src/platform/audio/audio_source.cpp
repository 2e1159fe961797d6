/*
 * Keeps a list of playbacks, each with its own clock, and in every late update drops those that
 * are over and advances the rest. Advancing asks for a device voice until there is one, sets its
 * gain, pitch and looping, and moves the clock on by real time. Whether something is playing is
 * judged by the clock alone, so it works without a voice.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/mixer.h"
#include "platform/audio/sound_device.h"
#include "platform/scene/object.h"

namespace tevra::platform {
namespace {

constexpr double kLargestDriftSeconds = 0.15;

}  // namespace

struct AudioSource::Playback {
  std::shared_ptr<AudioClip> clip;
  bool one_shot = false;
  double time = 0;
  // Declared last, so it is destroyed before the clip it plays.
  std::unique_ptr<Voice> voice;

  bool IsOver() const { return time >= clip->length; }
};

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::PlayFrom(double seconds) {
  std::erase_if(playbacks_, [](const Playback& playback) { return !playback.one_shot; });
  if (clip) playbacks_.push_back({clip, false, seconds});
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& sound) {
  if (sound && object().IsActiveInScene()) playbacks_.push_back({sound, true});
}

void AudioSource::Stop() { playbacks_.clear(); }

bool AudioSource::IsPlaying() const { return !std::ranges::all_of(playbacks_, &Playback::IsOver); }

void AudioSource::OnStart() {
  if (play_on_start) Play();
}

void AudioSource::LateUpdate() {
  std::erase_if(playbacks_, [](const Playback& playback) { return playback.IsOver(); });
  for (Playback& playback : playbacks_) Advance(playback);
}

void AudioSource::Advance(Playback& playback) {
  const bool loops = loop && !playback.one_shot;
  const bool starts = !playback.voice;
  if (starts) playback.voice = Service<SoundDevice>().MakeVoice(playback.clip);
  if (Voice* voice = playback.voice.get()) {
    voice->Adjust(mute ? 0 : std::clamp(volume, 0.0f, 1.0f) * Service<Mixer>().Gain(group), pitch, loops);
    // A voice that comes late, after decoding, starts at the clock's time and not at 0. When kept
    // in step, a drift of 0.2 seconds is corrected, and one of 0.1 is left alone.
    if (starts || (keep_in_step && std::abs(voice->Position() - playback.time) > kLargestDriftSeconds)) {
      voice->PlayFrom(playback.time);
    }
  }
  playback.time += RealDeltaTime() * pitch;
  // Keeps a loop from counting as over: 2.5 seconds into a clip of 2 becomes 0.5.
  if (loops) playback.time = std::fmod(playback.time, playback.clip->length);
}

}  // namespace tevra::platform
