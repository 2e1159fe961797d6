#pragma once

#include "platform/scene.h"

namespace tevra {

/// A navigator over a plain row of screens, which keeps the match scene ready behind them.
class ScreenNavigation : public Component {
 public:
  /// Empty when the scene has none.
  static Ref<ScreenNavigation> instance();

  void ChangeScreen(int index);
  void GoBackButton();
  /// Lets the match scene come in.
  void ChangeScene();

  int CurrentScreen = 0;
  std::vector<Ref<Object>> Screens;
  std::shared_ptr<SceneLoad> asyncLoad;

 private:
  void OnStart() override;

  static inline Ref<ScreenNavigation> _instance;
};

}  // namespace tevra
