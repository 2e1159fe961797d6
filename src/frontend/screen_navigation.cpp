/*
 * Switches between numbered screens by deactivating one and activating the next, while the match
 * scene loads in the background. OnStart begins that load and holds it back until ChangeScene
 * releases it.
 */
#include "frontend/screen_navigation.h"

namespace tevra {
namespace {

// Going back from this screen skips the one before it.
constexpr int kScreenThatReturnsToFirst = 2;

}  // namespace

Ref<ScreenNavigation> ScreenNavigation::instance() {
  if (!_instance) _instance = FindComponent<ScreenNavigation>();
  return _instance;
}

void ScreenNavigation::OnStart() {
  asyncLoad = Service<Scenes>().LoadInBackground("Game");
  asyncLoad->allow_activation = false;
}

void ScreenNavigation::ChangeScreen(int index) {
  Screens.at(CurrentScreen)->SetActive(false);
  CurrentScreen = index;
  Screens.at(index)->SetActive(true);
}

void ScreenNavigation::GoBackButton() {
  // Screen 3 goes back to 2, but 2 goes straight to 0; on screen 0 nothing happens.
  if (CurrentScreen > 0) ChangeScreen(CurrentScreen == kScreenThatReturnsToFirst ? 0 : CurrentScreen - 1);
}

void ScreenNavigation::ChangeScene() {
  LogInfo("ChangeScene  allowSceneActivation");
  if (asyncLoad) asyncLoad->allow_activation = true;
}

}  // namespace tevra
