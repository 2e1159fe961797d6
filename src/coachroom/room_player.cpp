#include "coachroom/room_player.h"

#include "coachroom/room_controller.h"

namespace tevra {

void VideoCOntrol::SetVideoContents(const std::string& videoUrl) {
  movie->SetSource(videoUrl);
  VCVideoManager::instance->videoLoading->object().SetActive(false);
  movie->Play();
}

}  // namespace tevra
