/*
 * Drives the settings panel: the sound and music switches, the contact page, closing, and logging
 * out. The switches keep no state of their own; each press changes ApplicationManager, and
 * ShowSwitches reads the result back. Logging out takes two steps, a question and its
 * confirmation, and the second resets the menu's account display and returns to the mode
 * selection.
 */
#include "frontend/settings_screen.h"

#include "account/server_manager.h"
#include "frame/application_manager.h"
#include "frontend/audio/audio_manager.h"
#include "frontend/contact_address.h"
#include "frontend/main_canvas.h"
#include "frontend/ui_manager.h"
#include "platform/net/network.h"
#include "season/screens/season_mode_screen.h"

namespace tevra {
namespace {

void HidePanel(UIData::nameOfScreens panel) {
  UIManager::instance->SetScreenStatus(UIManager::instance->Panel(panel), false);
}

void ShowSwitch(Toggle& toggle, Text& label, bool on) {
  toggle.SetSelected(on);
  label.text = on ? "On" : "Off";
}

}  // namespace

void SettingsScreen::OnCreate() {
  // The first panel created keeps the slot; a later one does not replace it.
  if (!_instance) _instance = this;
  ShowSwitches();
}

void SettingsScreen::ShowSwitches() {
  ShowSwitch(*SoundSwitch, *SoundButtonText, ApplicationManager::SoundBool());
  ShowSwitch(*MusicSwitch, *MusicButtonText, ApplicationManager::MusicBool());
}

void SettingsScreen::OnSoundButton() {
  ApplicationManager::ToggleSound();
  ShowSwitches();
}

void SettingsScreen::OnMusicButton() {
  ApplicationManager::ToggleMusic();
  ShowSwitches();
}

void SettingsScreen::OnClickContactUs() {
  const std::string address = StringConstants::contactURL();
  // An address that does not begin with "http" never reaches the browser; the player gets a
  // message instead.
  if (!address.starts_with("http")) return ShowPopup("No web site is set up for this copy of the game.");
  Service<Network>().OpenPage(address);
}

void SettingsScreen::onSettingClickMenu() {
  LogInfo("onSettingClickMenu");
  menuClick = true;
}

void SettingsScreen::OnSettingClose() {
  HidePanel(UIData::nameOfScreens::SettingsScreen);
  // Reads the note and clears it in one go, so it counts for one closing only. Opened from the
  // mode selection, the panel closes without touching the model; otherwise the model returns if
  // the season's set-up shows its default image.
  if (std::exchange(menuClick, false)) return;
  LogInfo("<color=blue>OnSettingClose</color>");
  MainCanvasScript::instance->EnabDisabThreeDModel(SeasonModeScreen::instance->ShowsDefaultImage());
}

void SettingsScreen::ShowPopup(std::string _PopupText) {
  PopUpText->text = std::move(_PopupText);
  PopUpPanel->SetActive(true);
}

void SettingsScreen::OnLogOutButton() { LogOutQuestion->SetActive(true); }

void SettingsScreen::OnLogOutConfirmed() {
  LogOutQuestion->SetActive(false);
  if (MainCanvasScript::instance) {
    MainCanvasScript::instance->EnabDisabThreeDModel(false);
  } else {
    LogError("MainCanvasScript.instance==null");
  }
  UIManager& ui = *UIManager::instance;
  ui.LogInButton->SetActive(true);
  ui.LogOutButton->SetActive(false);
  ui.ShowLoginError("");
  ui.LogInUserText->object().SetActive(false);
  ui.LogInUserText->text.clear();
  ServerManager::Instance().LogOut();
  ReferalBundle->SetActive(false);

  // The switches went with the other settings, and are on again.
  AudioManager::instance->ApplySettings();
  ShowSwitches();
  // The panel is hidden directly below, without OnSettingClose, so the note has to be cleared here
  // or it would affect the next closing.
  menuClick = false;

  ui.scrnBhvrScript->SetScreen(ScreenNames::kModeSelection);
  HidePanel(UIData::nameOfScreens::StandingPageScreen);
  HidePanel(UIData::nameOfScreens::SettingsScreen);
}

}  // namespace tevra
