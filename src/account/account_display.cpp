/*
 * Turns account events into changes of the menu's panels and texts, reached through the screens'
 * static instances. ShowLoggedIn and ShowReferralCode check that their screen exists; the
 * functions after them use theirs unchecked, so call those while the menu, and for the last one
 * the tutorial, is loaded.
 */
#include "account/account_display.h"

#include "frontend/loading_screen.h"
#include "frontend/settings_screen.h"
#include "frontend/tutorial.h"
#include "frontend/ui_manager.h"

namespace tevra {

void ShowLoggedIn(const std::string& name) {
  const Ref<UIManager> ui = UIManager::instance;
  if (!ui) return;
  ui->LogInUserText->object().SetActive(true);
  ui->LogInUserText->rich = false;
  ui->LogInUserText->text = "Welcome, " + name;
  // The line for login errors carries the good news too, so clearing the error afterwards would
  // wipe this text.
  ui->ShowLoginError("Logged In Successfully. ");
  ui->LogInButton->SetActive(false);
  ui->LogOutButton->SetActive(true);
}

void ShowReferralCode(const UserDataClass& user) {
  const Ref<SettingsScreen> settings = SettingsScreen::_instance;
  if (!settings) return;
  settings->ReferalBundle->SetActive(user.is_Ambassador != 0);
  settings->ReferalText->text = user.is_Ambassador != 0 ? user.ReferalCode : "-";
}

void ShowBusy(bool busy) { UIManager::instance->loadingPanel->SetActive(busy); }

void ShowAccountPanel(const Ref<Object>& panel) {
  const LoadingScreen& menu = *LoadingScreen::instance;
  // A panel that is none of the three hides them all.
  for (const Ref<Object>& each : {menu.loginPanel, menu.signUpPanel, menu.forgotPassPanel}) {
    each->SetActive(each == panel);
  }
}

void ShowTutorialSuccess(const std::string& note) {
  const Tutorial& tutorial = *Tutorial::_instance;
  tutorial.SignupSuccess->SetActive(true);
  tutorial.welcome_note->text = note;
  ShowBusy(false);
  LoadingScreen::instance->signUpPanel->SetActive(false);
  tutorial.Scene4_Back1->SetActive(false);
  tutorial.Scene4_Back2->SetActive(false);
}

}  // namespace tevra
