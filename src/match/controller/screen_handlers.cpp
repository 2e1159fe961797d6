/*
 * Answers the buttons and panels of the match's screens, mostly by switching objects on and off
 * and passing the work to the pause menu, the settings, the clocks or the scene loader.
 */
#include "frame/settings_keys.h"
#include "match/controller/common.h"
#include "match/menus/pause_menu.h"
#include "platform/animation/timeline.h"
#include "platform/storage/settings_store.h"

namespace tevra {

void GameController::TossPause(bool SetTo) {
  TossPanel->SetActive(!SetTo);
  SetTimeScale(SetTo ? 1 : 0);
}

void GameController::PlaySelectionSound(bool IsCorrect) {
  SoundPort& sound = Port<SoundPort>();
  if (!ApplicationManager::instance || !ApplicationManager::SoundBool() || !sound.HasAudioManager()) return;
  IsCorrect ? sound.playSelectionSound() : sound.playWrongSelectionSound();
}

void GameController::ChangeCameraView() {
  using enum EnumData::typesOfView;
  // The stored number is the reverse of the option: box view is option 0 and is stored as 1,
  // helmet view is option 1 and is stored as 0. Another option stores nothing, but ResetValues is
  // still raised.
  if (const int option = selectViewDropDown->value; option == 0 || option == 1) {
    GameModes::Instance().SetSelectedView(option == 0 ? BOXVIEW : HELMETVIEW);
    Prefs().SetInt(StringConstants::SelectedCameraView, option == 0);
  }
  ResetValues.Raise();
}

void GameController::OnPauseButtonClick() {
  // Read before the screen is switched on, since afterwards it would always be true. The pause
  // menu is told whether the game cast was there already.
  const bool was_shown = GameCastScreen->IsActive();
  if (!was_shown) RedrawGameCast();
  GameCastScreen->SetActive(true);
  pause_menu->OnPauseClick(was_shown);
}

void GameController::RestartGame() {
  pause_menu->TogglePause();
  OnLoader();
  Service<Scenes>().LoadInBackground(kSceneName);
}

void GameController::OnLoader() { Loader->SetActive(true); }

void GameController::ContinueButtonCLick() {
  DefencePlayingPanel->SetActive(false);
  StartQuarterTimer();
  OnPlayerReadyToPlay();
  // OnPlayerReadyToPlay returns early if players are still on the field, but the new series starts
  // at first down either way.
  CurrentDown = 1;
  YardsToGoVal = kYardsToGain;
  TheField().SetCameraOnStart();
  TheField().ClearBallSnaped();
  HasBallThrown = false;
}

void GameController::ShowTimeLine(int WhichTimeLine) {
  // All are hidden first, so that a timeline from an earlier call does not stay beside the chosen
  // one. The index must be that of an existing child.
  for (Object* child : TimeLineParent->Children()) child->SetActive(false);
  Object& chosen = TimeLineParent->Child(WhichTimeLine);
  chosen.SetActive(true);
  chosen.Get<Timeline>()->Play();
}

void GameController::hideShowHelmet(bool isTrue) {
  helmet->SetActive(isTrue);
  // The hike button goes away in both cases, even when the helmet is shown.
  hikeButton->SetActive(false);
}

}  // namespace tevra
