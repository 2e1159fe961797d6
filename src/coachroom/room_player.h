#pragma once

#include <string>

#include "platform/scene.h"
#include "platform/video/video_player.h"

namespace tevra {

/// Holds the room's video player.
class VideoCOntrol : public Component {
 public:
  static inline Ref<VideoCOntrol> instance;

  /// Plays the file.
  void SetVideoContents(const std::string& videoUrl);
  /// Pauses the video if it plays, and otherwise plays it.
  void OnClickBack() { movie->IsPlaying() ? movie->Pause() : movie->Play(); }

  Ref<VideoPlayer> movie;

 private:
  void OnCreate() override { instance = this; }
};

}  // namespace tevra
