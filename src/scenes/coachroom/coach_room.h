#pragma once

#include "platform/scene.h"

namespace tevra {

/// Registers "VCClassRoom", its row template, and the two scenes that try out the video player.
void RegisterCoachRoom();

/// For the menu scene: adds the tutorial button to `button_parent`, and builds the panel that it opens.
void BuildTutorialVideo(Object& button_parent);

}  // namespace tevra
