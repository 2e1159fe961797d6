#pragma once

#include "frontend/audio/audio_manager.h"

namespace tevra {

/// There is no music to silence in a run that did not start from the menu.
inline void SetMenuMusicMuted(bool muted) {
  if (const Ref<AudioManager> audio = AudioManager::instance)
    muted ? audio->MuteMusic() : audio->UnMuteMusic();
}

}  // namespace tevra
