// What lies over every screen: the wait for the server, and the question whether to quit.
#include "frontend/menu_windows.h"
#include "frontend/ui_manager.h"
#include "scenes/menu/menu.h"

namespace tevra {
namespace {

// The wait has a canvas of its own, above the account panels and below the exit window.
void AddBusyOverlay(const MenuParts& menu) {
  const auto overlay =
      AddDimmer(AddCanvas("Busy", kBusyOrder), "loadingPanel").Hidden().Column().Align(kCentre);
  const auto panel = AddPanel(overlay).Width(280).Column(Theme::kGap).Pad(Theme::kGapHuge);
  // The colour and the gradient each have an alpha. Both must be 1, or the screen behind would
  // show through part of the panel.
  panel->color.a = panel->gradient->a = 1;
  AddSpinner(panel);
  AddHeading(panel, "Please wait").Align(kCentre);
  // Three holders get the same overlay, so whichever of them hides it hides it for the others too.
  menu.ui.loadingPanel = menu.windows.LoadingGO = menu.ui.Panel(UIData::nameOfScreens::loadingScreen) =
      overlay;
}

void AddExitWindow(MenuScript& windows) {
  const Dialog dialog = AddDialog(AddCanvas("Exit", kExitOrder), "ExitWindow", "Leave the game?", 540);
  AddParagraph(dialog.body, "Your saved games will be here when you come back.").Align(kCentre);
  AddButton(dialog.buttons, "Quit", QuitApplication).Grow();
  // Staying uses the same method as the back button, so both ways out of the window behave alike.
  AddPrimaryButton(dialog.buttons, "Stay", Calls(windows, &MenuScript::OnBackButtonClick)).Grow();
  windows.ExitObject = dialog.root;
}

}  // namespace

void BuildOverlays(const MenuParts& menu) {
  AddBusyOverlay(menu);
  AddExitWindow(menu.windows);
  menu.ui.defInputFieldCb = Theme::kWell;
  // The colour lies 35% of the way from the normal one to kBad: a channel of 0.2 in the first and
  // 0.8 in the second gives 0.41.
  menu.ui.errInputFieldCb = Lerp(Theme::kWell, Theme::kBad, 0.35f);
}

}  // namespace tevra
