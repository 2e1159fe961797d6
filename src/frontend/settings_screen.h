#pragma once

#include "platform/ui.h"

namespace tevra {

/// Sound and music, the contact page, and logging out.
class SettingsScreen : public Component {
 public:
  static inline Ref<SettingsScreen> _instance;

  void OnSoundButton();
  void OnMusicButton();
  void OnClickContactUs();
  /// Notes that the panel was opened from the mode selection, and not from the season's set-up.
  void onSettingClickMenu();
  void OnSettingClose();
  void ShowPopup(std::string _PopupText);
  /// Asks first, since logging out also erases every setting and saved game.
  void OnLogOutButton();
  void OnLogOutConfirmed();

  Ref<Toggle> SoundSwitch, MusicSwitch;
  Ref<Text> SoundButtonText, MusicButtonText;
  Ref<Text> PopUpText;
  Ref<Object> PopUpPanel;
  Ref<Object> LogOutQuestion;
  Ref<Text> ReferalText;
  Ref<Object> ReferalBundle;

 private:
  void OnCreate() override;
  void ShowSwitches();

  bool menuClick = false;
};

}  // namespace tevra
