/*
 * Builds the pause canvas under the game cast screen: a drawer, its backdrop, the pause button and
 * two dialogs. BuildPauseMenu adds PauseMenuScript to the canvas before the widgets, because their
 * buttons call it and it receives references to the parts it controls. The blocker, the dimmer and
 * the drawer start hidden, and both the pause button and Resume go through the same TogglePause.
 */
#include "match/menus/pause_menu.h"
#include "scenes/match/screens.h"

namespace tevra {
namespace {

Widget<Image> AddDrawer(Object& canvas, GameController& match, PauseMenuScript& menu) {
  const auto drawer = AddPanel(canvas, "PauseMenu").DockRight(440).Hidden();
  drawer->radius = 0;
  // The fill and its gradient each have an alpha, and both must be 1 for the drawer to hide the
  // game behind it.
  drawer->color.a = drawer->gradient->a = 1;
  drawer.Column(12).Pad(Theme::kGapHuge, Theme::kGapTiny, Theme::kGapHuge, Theme::kGapLarge);
  const auto head = AddRow(drawer).Height(72);
  AddStrip(head, Theme::kLightGold).Size(14, 40);
  AddTitle(head, "Paused");

  AddPrimaryButton(drawer, "Resume", Calls(menu, &PauseMenuScript::TogglePause), "play");
  match.TimeoutButtonPauseMenu =
      AddButton(drawer, "Timeout", Calls(match, &GameController::TimeoutButtonClick), "whistle")
          .Named("PauseTimeout");
  AddDivider(drawer);
  // The switch's new value is dropped: the script only hears that there was a click.
  menu.music_switch = AddSwitch(
      drawer, "Music", [&menu](bool) { menu.MusicToggleClick(); }, "music");
  menu.sound_switch = AddSwitch(
      drawer, "Sound", [&menu](bool) { menu.SoundToggleClick(); }, "sound");
  AddDivider(drawer);
  AddSpacer(drawer);
  AddButton(drawer, "Save", Calls(menu, &PauseMenuScript::OnSaveButton), "save");
  AddButton(drawer, "Exit to menu", Calls(menu, &PauseMenuScript::OnExitToMenuButton), "home");
  AddButton(drawer, "Quit", Calls(menu, &PauseMenuScript::OnQuitButton), "logout");
  return drawer;
}

void AddDialogs(Object& canvas, PauseMenuScript& menu) {
  const auto close = [](const Dialog& dialog) {
    // The action outlives the local Dialog, so it keeps its own reference to the root instead of
    // capturing the dialog.
    return [root = Ref<Object>(dialog.root)] { root->SetActive(false); };
  };

  const Dialog confirm = AddDialog(canvas, "Confirmation", "Leave the match");
  menu.PopupGO = confirm.root;
  menu.popup_message = AddLabel(confirm.body, "").FontSize(26).Align(kCentre);
  // No just hides the dialog without telling the script. Yes goes to the script, which also holds
  // the message label, so one dialog can serve several questions.
  AddButton(confirm.buttons, "No", close(confirm)).Width(220);
  AddPrimaryButton(confirm.buttons, "Yes", Calls(menu, &PauseMenuScript::OnYesButtonClick)).Width(220);

  const Dialog failure = AddDialog(canvas, "SaveFailure", "Not saved");
  menu.save_failure = failure.root;
  menu.save_failure_reason = AddParagraph(failure.body, "").Align(kCentre);
  AddPrimaryButton(failure.buttons, "OK", close(failure)).Width(220);
}

}  // namespace

void BuildPauseMenu(GameController& match) {
  Object& canvas = match.GameCastScreen->CreateChild("PauseCanvas");
  canvas.Add<Canvas>(kPauseLayer);
  PauseMenuScript& menu = canvas.Add<PauseMenuScript>();
  match.pause_menu = menu;

  // Has no visible colour but still takes the pointer while it is shown.
  const auto blocker = AddShape(canvas, Theme::kClear).Named("Blocker").Hidden();
  blocker->blocks_pointer = true;
  menu.PauseMenuBlocker = blocker;
  menu.grayBackgroundImage = AddDimmer(canvas).SlideIn({0, 0}).Hidden();
  menu.panel = AddDrawer(canvas, match, menu);

  const auto button = AddIconButton(canvas, "pause", Calls(menu, &PauseMenuScript::TogglePause));
  button.Named("Pause").At(kTopRight, kPauseButtonOffset);
  // This is the icon inside the button, not the button itself, so the next line finds the image
  // whose picture changes. A child named Icon must exist, as the result is used at once.
  menu.PauseButton = button.object().FindBelow("Icon");
  menu.PlayPauseImage = menu.PauseButton->Get<Image>();
  menu.PlayPauseSprites = {"UI/Icons/close", "UI/Icons/pause"};
  AddDialogs(canvas, menu);
}

}  // namespace tevra
