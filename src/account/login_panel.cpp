/*
 * Runs the login form and the request for a temporary password, leaving the network work to
 * ServerManager. A login goes from OnLoginButtonClick through Authenticate to OnAccepted or
 * OnRefused; after an acceptance OnRecordFetched saves the record and OnLoginSuccess opens the
 * mode selection. Replies come in later frames, so they are bound to the panel with Calls and
 * Tells instead of a bare pointer. The busy overlay goes up before a request and has to come down
 * on each way out of it.
 */
#include "account/login_panel.h"

#include "account/account_display.h"
#include "account/callbacks.h"
#include "account/server_api.h"
#include "account/server_manager.h"
#include "frontend/audio/audio_manager.h"
#include "frontend/loading_screen.h"
#include "frontend/tutorial.h"
#include "frontend/ui_manager.h"
#include "platform/net/network.h"
#include "platform/text/blanks.h"

namespace tevra {
namespace {

UIManager& Ui() { return *UIManager::instance; }

/// A name is sent, kept and greeted without the blanks that were typed around it.
void TrimBlanks(InputField& field) { field.text = std::string(platform::TrimBlanks(field.text)); }

bool IsFilled(InputField& field, const char* complaint) {
  if (!field.text.empty()) return true;
  Ui().changeNormalColor(field);
  Ui().ShowLoginError(complaint);
  return false;
}

void AdvanceTutorial() {
  const Tutorial& tutorial = *Tutorial::_instance;
  // A login outside these two tutorial pages leaves the tutorial as it is.
  if (!tutorial.Scene3->IsActive() && !tutorial.Scene4->IsActive()) return;
  tutorial.Scene3->SetActive(false);
  tutorial.Scene4->SetActive(true);
  ShowTutorialSuccess();
}

}  // namespace

void LoginPanel::Update() {
  // Runs every frame, so while the network is away this notice replaces whatever other login
  // message was set.
  if (!Service<Network>().IsReachable()) Ui().ShowLoginError(kOfflineNotice);
}

bool LoginPanel::CheckStringEmail(const std::string& text) { return ServerManager::CheckStringEmail(text); }

bool LoginPanel::LoginValidations() {
  // The second check is skipped when the first fails, so one complaint shows at a time, the name's
  // before the password's.
  return IsFilled(*_userNameIF, "Username is empty") && IsFilled(*_passWordIF, "Password is empty");
}

void LoginPanel::OnLoginButtonClick() {
  AudioManager::instance->PlayButtonSound();
  // Done before the check, so that a name of blanks alone counts as empty. The password is sent as
  // typed, since blanks may belong to it.
  TrimBlanks(*_userNameIF);
  if (!LoginValidations()) {
    LogInfo("Validation failed");
    return;
  }
  LogInfo("LOG IN CLICKED!!");
  const std::string name = _userNameIF->text;
  const std::string password = _passWordIF->text;
  ShowBusy(true);
  ServerManager::Instance().Authenticate(ServerManager::LoginForm(name, password),
                                         Calls(this, &LoginPanel::OnAccepted, name, password),
                                         Tells(this, &LoginPanel::OnRefused));
}

void LoginPanel::OnAccepted(const std::string& name, const std::string& password) {
  LogInfo("Received Success");
  ServerManager::RememberLogin(name, password);
  ClearLoginDataFields();  // Or whoever opens the panel after a log-out would find the password filled in.
  // Has to follow the clearing of the fields, which also blanks the line where this shows its
  // success message.
  ShowLoggedIn(name);
  ServerManager& client = ServerManager::Instance();
  client.PlayerData.UserName = name;
  LogInfo("logged In user Name{}", name);
  // Both outcomes lead to OnRecordFetched, so the user gets into the menu even when the fetch
  // fails.
  client.LoadDataFromServer(Calls(this, &LoginPanel::OnRecordFetched, ""),
                            Tells(this, &LoginPanel::OnRecordFetched), true);
  AdvanceTutorial();
}

void LoginPanel::OnRecordFetched(const std::string& /*failure*/) {
  // The login has already set the new UserID and token, so this sends the record kept here to that
  // account. The menu opens without waiting for the result.
  ServerManager::Instance().SaveData();
  OnLoginSuccess();
}

void LoginPanel::OnLoginSuccess() {
  LogInfo("Login Success Called");
  LoadingScreen::instance->modeSelectionPanel->SetActive(true);
  ShowBusy(false);
  LoadingScreen::instance->loginPanel->SetActive(false);
}

void LoginPanel::OnRefused(const std::string& message) {
  Ui().changeNormalColor(*_userNameIF);
  Ui().changeNormalColor(*_passWordIF);
  Ui().ShowLoginError(message);
  LogInfo("The Error Code is : {}", message);
  ShowBusy(false);
}

void LoginPanel::ForgotPassword(Ref<InputField> inputField) {
  TrimBlanks(*inputField);
  if (!CheckStringEmail(inputField->text)) {
    Ui().changeNormalColor(*inputField);
    Ui().ShowForgotPassError("Please Check Email Address");
    return;
  }
  ShowBusy(true);
  // The field comes from another panel and is not kept in this class, so it travels with the
  // callback for a refusal to mark it.
  ServerManager::Instance().ForgotPassword({{NameOf(API_Enums::login_params::email), inputField->text}},
                                           Tells(this, &LoginPanel::OnResetAccepted),
                                           Tells(this, &LoginPanel::OnResetRefused, inputField));
}

void LoginPanel::OnResetAccepted(const std::string& /*message*/) {
  ShowBusy(false);
  Ui().ShowForgotPassError("Password sent to your email Address");
  LogInfo("Received Success");
}

void LoginPanel::OnResetRefused(const std::string& message, Ref<InputField> inputField) {
  ShowBusy(false);
  Ui().changeNormalColor(*inputField);
  Ui().ShowForgotPassError(message);
  LogInfo("The Error Code is : {}", message);
}

void LoginPanel::ClearLoginDataFields() {
  for (const Ref<InputField>& field : {_userNameIF, _passWordIF}) {
    Ui().revertNormalColor(*field);
    field->text.clear();
  }
  Ui().ShowLoginError("");
}

void LoginPanel::OpenSignUpPanel() {
  AudioManager::instance->PlayButtonSound();
  ShowAccountPanel(LoadingScreen::instance->signUpPanel);
}

void LoginPanel::onClickCloseLoginPanel() {
  if (!Ui().loginErrorText->text.empty()) ClearLoginDataFields();
}

}  // namespace tevra
