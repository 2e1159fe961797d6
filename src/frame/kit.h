// The themed widgets that every screen is built from. Each function adds a child and gives back its Widget.
//
//   const Screen screen = AddScreen(canvas, "Settings", "Settings", Calls(settings, &Settings::OnBack));
//   auto panel = AddPanel(screen.body).At(kCentre).Width(640).Column(Theme::kGap).Pad(Theme::kGapLarge);
//   settings.sound = AddSwitch(panel, "Sound", [](bool on) { ... });
//   AddPrimaryButton(panel, "Continue", Calls(settings, &Settings::OnContinue));
#pragma once

#include "frame/kit/buttons.h"
#include "frame/kit/inputs.h"
#include "frame/kit/screens.h"
#include "frame/kit/surfaces.h"
#include "frame/kit/texts.h"
#include "frame/kit/theme.h"
