/*
 * Slides the pause drawer in and out, freezes the match behind it, and asks before an exit. Both
 * ways of opening meet in OpenClosePause, which flips IsPauseOpen and starts Slide;
 * IsTransitioning turns away further presses until the slide's completion handler runs. Time stops
 * only when the drawer is fully in and runs again as soon as it starts to leave. Confirm keeps the
 * action for the yes button, and OnYesButtonClick runs it before going to the main menu.
 */
#include "match/menus/pause_menu.h"

#include "frame/save_manager.h"
#include "frame/scene_names.h"
#include "frame/settings_keys.h"
#include "match/game_controller.h"
#include "match/match_context.h"
#include "match/rules/periods.h"
#include "match/rules/series.h"
#include "platform/storage/settings_store.h"

namespace tevra {
namespace {

constexpr float kSlideSeconds = 0.25f;
constexpr float kIconTurnRate = 10;
constexpr float kIconSnapDegrees = 5;

std::string QuarterOf(const GameData& match) {
  if (match.CurrentQuarter > kFinalQuarter) return "overtime";
  return fmt::format("the {} quarter", Ordinal(match.CurrentQuarter));
}

/// Names the saved match that a save would replace, or gives nothing when there is none.
std::optional<std::string> OtherSavedMatch() {
  if (GameController::Instance->OwnsSavedMatch() || !SaveDataManager::_Inst) return std::nullopt;
  const std::optional<GameData> saved = SaveDataManager::_Inst->SavedGameData();
  if (!saved) return std::nullopt;
  const std::string owner = Prefs().GetString(StringConstants::SavedMatchOfSeasonPP);
  // The stored owner decides the wording: "week 3" gives "match of week 3", a text starting with
  // "stage " gives a play-off match, and anything else a quick game.
  const std::string which = owner.starts_with("week ")    ? fmt::format("match of {}", owner)
                            : owner.starts_with("stage ") ? "play-off match"
                                                          : "quick game";
  return fmt::format("Save and Exit? This replaces the\n{} that you saved,\n{} - {} against {}\nin {}.",
                     which, saved->PlayerScore, saved->AIScore, saved->AITeamName, QuarterOf(*saved));
}

}  // namespace

void PauseMenuScript::OnPauseClick(bool IsGameCastOpen) {
  LogInfo("IsTransitioning{}", IsTransitioning);
  if (IsTransitioning) return;
  // The first opener is remembered, since OnOtherAnimationComplete acts on it. With the game cast
  // open, OpenedFrom stays None here.
  if (OpenedFrom == OpendFromEnum::None && !IsGameCastOpen) OpenedFrom = OpendFromEnum::GamePlay;
  OpenClosePause();
}

void PauseMenuScript::TogglePause() {
  LogInfo("IsTransitioning{}", IsTransitioning);
  if (IsTransitioning) return;
  if (OpenedFrom == OpendFromEnum::None) OpenedFrom = OpendFromEnum::GameCast;
  OpenClosePause();
}

void PauseMenuScript::OpenClosePause() {
  IsPauseOpen = !IsPauseOpen;
  IsTransitioning = true;
  ShowState();
  ShowSwitches();
  Start(Slide());
}

void PauseMenuScript::ShowState() {
  // Undoes the stop that an open drawer left behind. When opening, the match runs on until the
  // slide ends.
  SetTimeScale(1);
  PlayPauseImage->SetPicture(PlayPauseSprites[IsPauseOpen ? 0 : 1]);
  PauseMenuBlocker->SetActive(IsPauseOpen && OpenedFrom == OpendFromEnum::GamePlay);
  grayBackgroundImage->SetActive(IsPauseOpen);
  AngleFloat = IsPauseOpen ? 180 : 0;
  TurnButton = true;
}

Routine PauseMenuScript::Slide() {
  panel->SetActive(true);
  const std::function<void(float)> move = [this](float share) {
    Rect& rect = Rect::Of(*panel);
    // Closing speeds up as it goes: halfway through, the drawer has moved a quarter of its width.
    rect.offset.x = rect.size.x * (IsPauseOpen ? 1 - EaseOut(share) : share * share);
  };
  co_await Tween(kSlideSeconds, move);
  panel->SetActive(IsPauseOpen);
  // IsPauseOpen still holds the value this slide began with: presses are refused meanwhile, and
  // ClosePasueMenu stops the routine.
  IsPauseOpen ? OnAnimationComplete() : OnOtherAnimationComplete();
}

void PauseMenuScript::OnAnimationComplete() {
  LogInfo("Anim com");
  SetTimeScale(0);
  IsTransitioning = false;
}

void PauseMenuScript::OnOtherAnimationComplete() {
  IsTransitioning = false;
  PauseMenuBlocker->SetActive(false);
  // Only a drawer opened over the play, with no game cast report up, resets and hides the parent
  // screen.
  if (OpenedFrom != OpendFromEnum::GamePlay || GameController::Instance->IsGameCastShown) return;
  ResetPause();
  object().Parent()->SetActive(false);
}

void PauseMenuScript::ClosePasueMenu() {
  if (!IsPauseOpen && !IsTransitioning) return;
  // Comes first, or a slide cut short would still reach its completion handler and could hide the
  // parent screen.
  StopRoutines();
  IsPauseOpen = IsTransitioning = false;
  // Must follow the cleared flags, because it reads IsPauseOpen to lift the blocker and turn the
  // icon back.
  ShowState();
  panel->SetActive(false);
  PopupGO->SetActive(false);
}

void PauseMenuScript::Update() {
  if (!TurnButton) return;
  const float angle = PauseButton->LocalAngles().z;
  // With a target of 180, an icon at 100 and a frame of 0.016 seconds, the share is 0.16 and the
  // icon moves to 112.8. At 176 it is within 5 degrees, so it is set to 180 and the turning ends.
  TurnButton = std::abs(DeltaAngle(angle, AngleFloat)) > kIconSnapDegrees;
  // Real time, or the icon would be left askew when time stops.
  const float share = RealDeltaTime() * kIconTurnRate;
  PauseButton->SetLocalAngles({0, 0, TurnButton ? LerpAngle(angle, AngleFloat, share) : AngleFloat});
}

void PauseMenuScript::Confirm(const char* message, std::function<bool()> on_yes) {
  // A drawer on its way out still shows its buttons for a moment. A question asked then would outlive it, or
  // go with the screen behind it under the finger, while the match runs on.
  if (!IsPauseOpen) return;
  popup_message->text = message;
  PopupGO->SetActive(true);
  ForYesButton = std::move(on_yes);
}

void PauseMenuScript::OnSaveButton() {
  // A save replaces the saved match. When that is another match than this one, the question names it.
  const std::optional<std::string> replaced = OtherSavedMatch();
  Confirm(replaced ? replaced->c_str()
          : Prefs().HasKey(StringConstants::PlayerSavedDataPP)
              ? "Are you sure you want to Save and\n Exit the Game?"
              : "Are you sure you want to Save and\n  Exit the Game?",
          [this] {
            const bool saved = GameController::Instance->SaveData();
            save_failure_reason->text =
                fmt::format("The match could not be saved. {}, and try again.", WhyNotSaved());
            save_failure->SetActive(!saved);
            // A failed save returns false, which keeps OnYesButtonClick from leaving the match;
            // the reason is shown instead.
            return saved;
          });
}

void PauseMenuScript::OnExitToMenuButton() { Confirm("Are you sure you want to\nquit to main menu?", {}); }

void PauseMenuScript::OnQuitButton() {
  Confirm("Are you sure you want to\nquit the game?", [] {
    QuitGame();
    return true;
  });
}

void PauseMenuScript::OnYesButtonClick() {
  PopupGO->SetActive(false);
  // An empty action, as OnExitToMenuButton gives, goes straight on to the main menu.
  if (ForYesButton && !ForYesButton()) return;
  // A drawer that finished opening later in this frame would stop time, and the menu would never appear.
  StopRoutines();
  QuitToMainMenu();
}

void PauseMenuScript::QuitToMainMenu() {
  SetTimeScale(1);
  ApplicationManager::IsUserQuitTheGame = true;
  // The menu is loaded here only when resetSeasonMode returns false.
  if (!Port<SeasonPort>().resetSeasonMode()) Service<Scenes>().Load(StringConstants::MAIN_MENU_UI_SCENE);
}

void PauseMenuScript::QuitGame() {
  SetTimeScale(1);
  QuitApplication();
}

void PauseMenuScript::MusicToggleClick() {
  // Without an application manager nothing is toggled, but the switches are still refreshed.
  if (ApplicationManager::instance) {
    Port<SoundPort>().ToggleMatchMusic();
    LogInfo(" togglemusic{}", ApplicationManager::MusicBool());
  }
  ShowSwitches();
}

void PauseMenuScript::SoundToggleClick() {
  LogInfo(" inside Toggle click:");
  if (ApplicationManager::instance) {
    Port<SoundPort>().ToggleMatchSound();
    LogInfo(" toggleSound{}", ApplicationManager::SoundBool());
  }
  ShowSwitches();
}

void PauseMenuScript::ShowSwitches() {
  music_switch->SetSelected(ApplicationManager::MusicBool());
  sound_switch->SetSelected(ApplicationManager::SoundBool());
}

}  // namespace tevra
