#pragma once

#include <array>
#include <functional>

#include "platform/scene.h"
#include "platform/ui.h"

namespace tevra {

/// Slides in, and stops time once it is open. It lives inside the game cast screen, which is therefore shown
/// behind it during a play as well.
class PauseMenuScript : public Component {
 public:
  enum class OpendFromEnum { None, GameCast, GamePlay };

  /// The score bar's button.
  void OnPauseClick(bool IsGameCastOpen);
  /// The game cast's button.
  void TogglePause();
  /// Closes at once, without the slide.
  void ClosePasueMenu();
  void ResetPause() { OpenedFrom = OpendFromEnum::None; }
  /// The ends of the opening and of the closing slide.
  void OnAnimationComplete();
  void OnOtherAnimationComplete();

  // Each of these three asks first.
  void OnSaveButton();
  void OnExitToMenuButton();
  void OnQuitButton();
  void OnYesButtonClick();
  void MusicToggleClick();
  void SoundToggleClick();

  bool IsPauseOpen = false;
  bool IsTransitioning = false;
  OpendFromEnum OpenedFrom = OpendFromEnum::None;

  Ref<Object> panel, PauseMenuBlocker, grayBackgroundImage;
  Ref<Object> PopupGO;
  Ref<Text> popup_message;
  Ref<Object> save_failure;
  Ref<Text> save_failure_reason;
  Ref<Toggle> music_switch, sound_switch;
  Ref<Object> PauseButton;  ///< The icon, which turns over as the menu opens.
  Ref<Image> PlayPauseImage;
  std::array<std::string, 2> PlayPauseSprites;  ///< While open, and while closed.

 private:
  void Update() override;
  void OpenClosePause();
  void ShowState();
  void ShowSwitches();
  Routine Slide();
  /// `on_yes` gives false to stay in the match.
  void Confirm(const char* message, std::function<bool()> on_yes);
  static void QuitToMainMenu();
  static void QuitGame();

  float AngleFloat = 0;
  bool TurnButton = false;
  std::function<bool()> ForYesButton;
};

}  // namespace tevra
