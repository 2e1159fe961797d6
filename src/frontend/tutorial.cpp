/*
 * Puts away the newcomer's pages and moves the account hints along. A stored key marks the pages
 * as seen, so OnCreate hides them on later runs; IsSeasonClick does the same when the menu is
 * created again.
 */
#include "frontend/tutorial.h"

#include "frame/settings_keys.h"
#include "platform/storage/settings_store.h"

namespace tevra {
namespace {

void RememberAsShown() { Prefs().SetString(StringConstants::IsTutorialShowed, StringConstants::YES); }

}  // namespace

void Tutorial::OnCreate() {
  if (!_instance) _instance = this;
  if (!IsSeasonClick && !Prefs().HasKey(StringConstants::IsTutorialShowed)) return;
  for (const Ref<Object>& page : {SeasonMode, QuickMode, Tuto}) page->SetActive(false);
  OffTutorial();
}

void Tutorial::OffTutorial() {
  TutorialGame->SetActive(false);
  BehindPages->SetActive(true);
}

void Tutorial::SeasonModeClick() {
  IsSeasonClick = true;
  SeasonMode->SetActive(false);
  LogInfo("onTutorial 2");
  RememberAsShown();
}

void Tutorial::OtherButtonClick() {
  otherclick = true;
  QuickMode->SetActive(false);
  Tuto->SetActive(false);
  LogInfo("onTutorial 4");
  if (IsSeasonClick) RememberAsShown();
}

void Tutorial::Dismiss() {
  // Without this check a second call would bring back the login hint after the newcomer had moved
  // past it.
  if (!TutorialGame->IsActive()) return;
  OtherButtonClick();
  SeasonModeClick();
  OffTutorial();
  // Someone who is logged in has no login button to be shown.
  Scene3->SetActive(Scene3->Parent()->IsActive());
}

void Tutorial::OnLoginPanelOpened() {
  // The sign-up hint follows only from a visible login hint, so opening the panel at other times
  // shows nothing.
  if (!Scene3->IsActive()) return;
  Scene3->SetActive(false);
  Scene4->SetActive(true);
}

void Tutorial::EndAccountSteps() {
  for (const Ref<Object>& step : {Scene3, Scene4, SignupSuccess}) step->SetActive(false);
}

}  // namespace tevra
