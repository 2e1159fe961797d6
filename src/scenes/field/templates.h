// The objects that the positioner makes for every play.
#pragma once

#include "frame/play_enums.h"
#include "platform/scene.h"

namespace tevra {

// player_templates.cpp
Template PlayerTemplate(PlayEditorEnums::BodyType build);
void BuildCurveGuide(Object& guide);

// marker_templates.cpp. These lie flat, to be seen from straight above with +z up the screen.
Template MarkerTemplate(PlayEditorEnums::Team side);
Template HandleTemplate();
Template CurveTemplate();
/// The bar across the end of a block's line.
Template BlockSymbolTemplate();

}  // namespace tevra
