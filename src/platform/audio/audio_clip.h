#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/media_stream.h"
#include "platform/scene/resources.h"

namespace tevra::platform {

/// Sound is mixed as 16-bit stereo at this rate.
inline constexpr int kSampleRate = 48000;
inline constexpr int kChannels = 2;

/// A sound, still compressed: `RequireResource<AudioClip>("Audio/MainMenuSound")`.
struct AudioClip {
  static std::shared_ptr<AudioClip> Decode(ResourceStore& store, const std::string& name);
  /// The sound of an Ogg or MP4 file. Throws MediaError when there is none.
  static std::shared_ptr<AudioClip> FromBytes(std::string name, MediaBytes bytes);

  std::string name;  ///< Without its folders.
  float length = 0;  ///< In seconds.
  MediaBytes bytes;
};

/// Left and right in turn. Throws MediaError.
std::vector<std::int16_t> DecodeSamples(const MediaBytes& bytes);

}  // namespace tevra::platform
