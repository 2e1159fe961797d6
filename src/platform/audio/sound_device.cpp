/*
 * Plays clips through OpenAL, decoding each in the background into a buffer that its voices share.
 * MakeVoice starts the decoding and gives null until the samples are uploaded, so callers ask
 * again in later frames. The end of a frame frees the buffers of clips that are gone and, with a
 * loopback device, mixes the frame's sound into memory.
 */
#include "platform/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/core/log.h"

namespace tevra::platform {
namespace {

/// Long enough for a click to be decoded, so that it sounds in the frame that asked for it.
constexpr std::chrono::milliseconds kFirstWait(6);

// Pairs of attribute and value, ended by 0. They have to agree with `mix_`, which holds float
// stereo, and with the rate by which EndFrame counts.
constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_STEREO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,
                                      ALC_FREQUENCY,
                                      kSampleRate,
                                      0};

}  // namespace

Voice::Voice(unsigned buffer) {
  alGenSources(1, &source_);
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
  // Sends left and right straight to their own outputs, without placing them in a virtual room.
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

// This also releases the buffer, which OpenAL does not delete while a source uses it.
Voice::~Voice() { alDeleteSources(1, &source_); }

void Voice::Adjust(float gain, float pitch, bool loop) {
  alSourcef(source_, AL_GAIN, gain);
  alSourcef(source_, AL_PITCH, pitch);
  alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void Voice::PlayFrom(double seconds) {
  alSourceRewind(source_);
  // Clears any older error, which would be taken below for a refused offset.
  alGetError();
  alSourcef(source_, AL_SEC_OFFSET, static_cast<float>(seconds));
  // An offset past the end is refused, and the sound would start over.
  if (alGetError() == AL_NO_ERROR) alSourcePlay(source_);
}

double Voice::Position() const {
  float seconds = 0;
  alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
  return seconds;
}

// With no output or no device, `context_` stays null, and MakeVoice and EndFrame return early.
SoundDevice::SoundDevice() : loopback_(Engine::Current().config().sound == SoundOutput::Loopback) {
  if (Engine::Current().config().sound == SoundOutput::None) return;
  {
    // Without a sound card, the libraries below say so at length.
    const TerminalToLog diverted("Sound: ");
    ALCdevice* device = loopback_ ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    device_ = device;
    // A loopback device has to be told its format; a real one uses its own.
    context_ = device ? alcCreateContext(device, loopback_ ? kLoopbackFormat : nullptr) : nullptr;
  }
  auto* context = static_cast<ALCcontext*>(context_);
  if (context) {
    alcMakeContextCurrent(context);
  } else {
    LogWarning("There is no sound device; the game runs silently");
  }
}

SoundDevice::~SoundDevice() {
  if (context_) {
    // Buffers go while the context is still current, then the context, and the device last. A
    // sound that was never uploaded has buffer 0, which OpenAL ignores.
    for (const auto& [clip, sound] : sounds_) alDeleteBuffers(1, &sound.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
  }
  if (device_) alcCloseDevice(static_cast<ALCdevice*>(device_));
}

std::unique_ptr<Voice> SoundDevice::MakeVoice(const std::shared_ptr<AudioClip>& clip) {
  if (!context_) return nullptr;
  // The weak key does not keep the clip alive, and ordering by owner still holds after the clip
  // has expired.
  const auto [entry, is_new] = sounds_.try_emplace(clip);
  Sound& sound = entry->second;
  if (is_new) {
    // The task gets its own copy of `bytes`, so it does not need the clip to live on.
    sound.decoding = std::async(std::launch::async, DecodeSamples, clip->bytes);
    sound.decoding.wait_for(kFirstWait);
  }
  // The future is valid until Upload takes its result, so a sound is uploaded once. Loopback goes
  // on without checking and lets Upload wait, so the mix does not depend on how fast the decoding
  // thread runs.
  if (sound.decoding.valid() &&
      (loopback_ || sound.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
    Upload(*clip, sound);
  }
  return sound.buffer != 0 ? std::make_unique<Voice>(sound.buffer) : nullptr;
}

void SoundDevice::Upload(const AudioClip& clip, Sound& sound) {
  try {
    // Rethrows what the decoding threw. After a MediaError the future is spent and the buffer is
    // still 0, so later calls give null without decoding again.
    const std::vector<std::int16_t> samples = sound.decoding.get();
    alGenBuffers(1, &sound.buffer);
    alBufferData(sound.buffer, AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), kSampleRate);
  } catch (const MediaError& error) {
    LogError("The sound {} stays silent: {}", clip.name, error.what());
  }
}

void SoundDevice::ForgetUnusedSounds() {
  for (auto entry = sounds_.begin(); entry != sounds_.end();) {
    // Letting go of a decoding that is still running would wait for it, and hold up the frame.
    std::future<std::vector<std::int16_t>>& decoding = entry->second.decoding;
    const bool decoding_runs =
        decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    if (!entry->first.expired() || decoding_runs) {
      ++entry;
      continue;
    }
    alDeleteBuffers(1, &entry->second.buffer);
    entry = sounds_.erase(entry);
  }
}

void SoundDevice::EndFrame() {
  if (!context_) return;
  // A sound that nothing holds any more leaves memory at once, not when the next new sound is played.
  ForgetUnusedSounds();
  if (!loopback_) return;
  // A frame of 1/60 second asks for 800 samples per channel, which add 1600 floats. They pile up
  // until TakeMix empties them.
  const auto count = static_cast<ALCsizei>(std::lround(RealDeltaTime() * kSampleRate));
  const std::size_t start = mix_.size();
  mix_.resize(start + static_cast<std::size_t>(count) * kChannels);
  alcRenderSamplesSOFT(static_cast<ALCdevice*>(device_), mix_.data() + start, count);
}

}  // namespace tevra::platform
