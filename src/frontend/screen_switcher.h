#pragma once

#include "platform/ui.h"

namespace tevra {

/// Shows one of the menu's screens at a time. It sits on the main canvas, beside a CanvasGroup, and a
/// UiAnimator whose clips "Hide" and "Show" are the two halves of the cross-over.
class ScreenBehaviour : public Component {
 public:
  static constexpr double kCrossOverSeconds = 0.8;

  /// Makes a child of the canvas one of the screens. Screens stay active: a CanvasGroup hides them.
  void Register(Object& screen);
  /// The screen appears when the cross-over ends. Of two requests under way, the later wins.
  void SetScreen(std::string screen);

  std::vector<Ref<Object>> screens;
  std::string startScreen;
  Ref<Object> schedule3DobjTfm;
  /// The screen that was asked for last.
  std::string currActiveScreen;
  /// Raised with a screen's name as it appears.
  Event<const std::string&> shown;

 private:
  void OnStart() override;
  Routine ChangeScreen(std::string newScreen);
  void ChangeScreenDirect(const std::string& newScreen);
  void SetHide(bool hide);
  void ShowOnly(const std::string& screen);
};

}  // namespace tevra
