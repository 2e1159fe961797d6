/*
 * Moves the menu from one screen to another behind a cross-over animation. SetScreen notes the
 * request and starts ChangeScreen, which hides the canvas, waits, places the quarterback, reveals
 * the new screen and lastly runs Welcome for it. The start screen skips all this and goes directly
 * to ShowOnly, the one place where a registered screen becomes visible.
 */
#include "frontend/screen_switcher.h"

#include "frontend/audio/audio_manager.h"
#include "frontend/effects/model_viewers.h"
#include "frontend/main_canvas.h"
#include "frontend/tutorial.h"
#include "frontend/ui_manager.h"
#include "frontend/versus_screen.h"
#include "season/screens/season_mode_screen.h"
#include "season/season_mode_manager.h"

namespace tevra {
namespace {

const Vec3 kScheduleSpot{-5.85f, -1.42f, -0.78f};
constexpr float kScheduleScale = 0.9f;
constexpr float kScheduleYaw = 138;

// Transparency alone would leave an unseen screen catching clicks, so input is switched along with
// it.
void SetVisible(Object& screen, bool visible) {
  CanvasGroup& group = *screen.Get<CanvasGroup>();
  group.alpha = visible ? 1 : 0;
  group.interactable = group.blocks_pointer = visible;
}

void PlaceModelFor(const std::string& screen) {
  MainCanvasScript& model = *MainCanvasScript::instance;
  Vec3 rest = model.defaultUIModelRotation;
  if (screen == ScreenNames::kSelectTeam) {
    rest = model.teamSelectionScreenUIModelRotation;
    model.Place(model.teamSelectionScreenUIModelPosition, rest);
  } else if (screen == ScreenNames::kSeasonSetUp) {
    model.Place(model.defaultUIModelPosition, rest);
  } else if (screen == ScreenNames::kSchedule) {
    model.Place(kScheduleSpot, WithY(rest, kScheduleYaw));
    model.playerThreeDModel->SetLocalScale(Vec3(kScheduleScale));
  } else {
    // Screens without a place for the model leave MoveModel's start rotation as it was.
    return;
  }
  MoveModel::instance->startRotation = FromEuler(rest);
}

void Welcome(const std::string& screen) {
  if (screen == ScreenNames::kSeasonSetUp) {
    // The selection is reset first, because the handler is called by hand right after it and
    // should find the first play mode.
    SeasonModeScreen::instance->playModeSelection->value = 0;
    SeasonModeScreen::instance->OnPlayModeSelection();
  } else if (screen == ScreenNames::kSelectTeam || screen == ScreenNames::kSchedule) {
    // The model was switched off when the cross-over began; here it returns, except during the
    // play-offs.
    MainCanvasScript::instance->EnabDisabThreeDModel(!SeasonModeManager::instance->matchIsPlayOff);
  }
}

}  // namespace

void ScreenBehaviour::Register(Object& screen) {
  Edit(screen).Part<CanvasGroup>();
  SetVisible(screen, false);
  screens.emplace_back(screen);
}

void ScreenBehaviour::OnStart() {
  for (const Ref<Object>& screen : screens) screen->SetActive(true);
  // On the way back from a match a screen may have been asked for already.
  if (currActiveScreen.empty()) ChangeScreenDirect(startScreen);
}

void ScreenBehaviour::SetScreen(std::string screen) {
  // Noted at once and not when the screen appears, so that an OnStart running in between finds it
  // and leaves out the start screen.
  currActiveScreen = screen;
  AudioManager::instance->PlayButtonSound();
  Start(ChangeScreen(screen));
  if (screen != ScreenNames::kVersus) return;
  UIManager::instance->vsScreenScript->startHelmetAnim();
  MainCanvasScript::instance->EnabDisabThreeDModel(false);
}

Routine ScreenBehaviour::ChangeScreen(std::string newScreen) {
  MainCanvasScript::instance->EnabDisabThreeDModel(false);
  SetHide(true);
  // Everything below happens once the "Hide" clip has had its 0.8 s, so the model is not seen
  // jumping to its new place.
  co_await Seconds(kCrossOverSeconds);
  PlaceModelFor(newScreen);
  LogInfo("{}", newScreen);
  if (newScreen == ScreenNames::kModeSelection) Tutorial::_instance->onTutorial();
  SetHide(false);
  ShowOnly(newScreen);
  Welcome(newScreen);
}

void ScreenBehaviour::ChangeScreenDirect(const std::string& newScreen) { ShowOnly(newScreen); }

void ScreenBehaviour::SetHide(bool hide) {
  object().Get<CanvasGroup>()->interactable = !hide;
  object().Get<UiAnimator>()->SetTrigger(hide ? "Hide" : "Show");
}

void ScreenBehaviour::ShowOnly(const std::string& screen) {
  const auto named = std::ranges::find(screens, screen, [](const Ref<Object>& each) { return each->name; });
  // Thrown before a screen is touched, so an unknown name leaves the visible one in place.
  if (named == screens.end()) throw std::out_of_range("the menu has no screen called " + screen);
  for (const Ref<Object>& each : screens) SetVisible(*each, each == *named);
  shown.Raise(screen);
}

}  // namespace tevra
