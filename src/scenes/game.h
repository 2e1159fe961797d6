#pragma once

#include "frame/scene_names.h"

namespace tevra {

inline constexpr const char* kFirstScene = StringConstants::MAIN_MENU_UI_SCENE;

/// Registers every scene and template with the running engine, and plugs the ports in.
void RegisterGame();

}  // namespace tevra
