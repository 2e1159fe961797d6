#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene.h"

namespace tevra {

class ObjectGenerator : public Component {
 public:
  /// A new object at the top of the scene. Empty when no template has that path.
  static Ref<Object> GenerateObject(std::string_view objectPath) {
    return Service<Templates>().Find(objectPath) ? Ref<Object>(Instantiate(objectPath)) : Ref<Object>();
  }

  /// The name has no folder and no extension.
  static std::shared_ptr<AudioClip> LoadAudio(const std::string& audioClip) {
    return RequireResource<AudioClip>("Audio/" + audioClip);
  }
};

}  // namespace tevra
