/*
 * Builds the settings page with its sound, account and support sections, and two dialogs. The
 * widgets whose text or visibility changes are stored in SettingsScreen or UIManager, and the
 * buttons call back into SettingsScreen. Logging out takes two steps: the line on the page calls
 * one method, and the button in the question calls another that confirms it. The notice has its
 * own canvas, while the question lies under the page's root and disappears with it.
 */
#include "frontend/settings_screen.h"
#include "frontend/ui_manager.h"
#include "scenes/menu/menu.h"

namespace tevra {
namespace {

constexpr float kPanelWidth = 640;

// The title is copied as the panel's name first and moved into the heading afterwards, so the two
// calls cannot change places.
Widget<Image> AddSection(Object& body, std::string title) {
  const Widget<Image> panel = AddPanel(body, title)
                                  .Width(kPanelWidth)
                                  .Column(Theme::kGapSmall)
                                  .Pad(Theme::kGapLarge, Theme::kGap + Theme::kGapTiny);
  AddOverline(panel, std::move(title));
  return panel;
}

/// Gives the switch, and its "On" or "Off".
std::pair<Ref<Toggle>, Ref<Text>> AddSetting(Object& panel, std::string label, const std::string& icon,
                                             Action flip) {
  const Widget<Toggle> toggle = AddSwitch(panel, std::move(label), {}, icon);
  toggle->on_click = std::move(flip);
  const Widget<Text> state = AddLabel(toggle, "").Tint(Theme::kMuted);
  // The new text is the last child, and this moves it one place forward. With four children it
  // goes from index 3 to 2, and what AddSwitch had put last is last again.
  state.object().SetSiblingIndex(toggle.object().ChildCount() - 2);
  return {toggle, state};
}

void AddAccountSection(UIManager& ui, SettingsScreen& settings, Object& body) {
  const Widget<Image> panel = AddSection(body, "Account and support");
  // The row starts hidden with a dash for the code. SettingsScreen holds both the row and the
  // text, so it can fill in a code and then show the line.
  const auto referral = AddListRow(panel).Named("Referral").Height(Theme::kTouchSize).Hidden();
  AddLabel(referral, "Your referral code").Grow();
  settings.ReferalText = AddBoldLabel(referral, "-").Tint(Theme::kLightGold);
  settings.ReferalText->rich = false;
  settings.ReferalBundle = referral;

  const auto add_line = [&panel](std::string explanation, std::string label, const std::string& icon,
                                 Action action) {
    // The name is built from the label, as in "Contact Us line", before the label is moved into
    // the button.
    const auto row = AddRow(panel).Named(label + " line");
    AddCaption(row, std::move(explanation)).Grow().Wrap();
    AddButton(row, std::move(label), std::move(action), icon).Width(236);
    return row;
  };
  add_line("Questions or ideas? Write to us on our web site.", "Contact Us", "mail",
           Calls(settings, &SettingsScreen::OnClickContactUs));
  // This field holds the whole row and not just its button, so the explanation is shown and hidden
  // along with it. The row starts hidden.
  ui.LogOutButton = add_line("Logging out also erases the saved games and settings on this device.",
                             "Log Out", "logout", Calls(settings, &SettingsScreen::OnLogOutButton))
                        .Hidden();
}

}  // namespace

void BuildSettings(const MenuParts& menu) {
  const auto root = AddNode(menu.canvas, "SettingsScreen").Hidden();
  // The handlers below are bound to this component, so it has to exist before the page and its
  // buttons.
  SettingsScreen& settings = root.Part<SettingsScreen>();
  // The gear in the top bar looks the page up under this key. The page is not registered with the
  // screen switcher, so it opens over the current screen without replacing it.
  menu.ui.Panel(UIData::nameOfScreens::SettingsScreen) = root;
  const Screen screen = AddScreen(root, "Page", "Settings", Calls(settings, &SettingsScreen::OnSettingClose));
  screen.body.Column(Theme::kGap).Align(kCentre);

  const Widget<Image> audio = AddSection(screen.body, "Audio");
  // The pair is unpacked into two fields: the switch itself, and the text beside it, which is
  // blank until SettingsScreen writes the state.
  std::tie(settings.SoundSwitch, settings.SoundButtonText) =
      AddSetting(audio, "Sound", "sound", Calls(settings, &SettingsScreen::OnSoundButton));
  AddDivider(audio);
  std::tie(settings.MusicSwitch, settings.MusicButtonText) =
      AddSetting(audio, "Music", "music", Calls(settings, &SettingsScreen::OnMusicButton));
  AddAccountSection(menu.ui, settings, screen.body);

  // On a canvas of its own, so that it can also speak while the settings are closed.
  const Dialog popup = AddDialog(AddCanvas("Notices", kAccountOrder), "PopUp", "Notice");
  settings.PopUpPanel = popup.root;
  settings.PopUpText = AddParagraph(popup.body, "").Align(kCentre);
  // The button just hides the notice, so the same dialog can be used again with another text.
  AddPrimaryButton(popup.buttons, "Continue", Calls(popup.root.object(), &Object::SetActive, false))
      .Width(240);

  const Dialog question = AddDialog(root, "LogOutQuestion", "Log out?");
  settings.LogOutQuestion = question.root;
  AddParagraph(
      question.body,
      "Logging out erases the saved games and settings on this device: your saved season, your saved "
      "match, and the sound and music settings.")
      .Align(kCentre);
  // Cancel hides the question and calls nothing in SettingsScreen, so the saved data stays.
  // Erasing is left to OnLogOutConfirmed.
  AddButton(question.buttons, "Cancel", Calls(question.root.object(), &Object::SetActive, false)).Grow();
  AddPrimaryButton(question.buttons, "Erase and Log Out", Calls(settings, &SettingsScreen::OnLogOutConfirmed))
      .Grow();
}

}  // namespace tevra
