#include "account/sign_up_panel.h"

#include "account/account_display.h"
#include "account/callbacks.h"
#include "account/server_api.h"
#include "account/server_manager.h"
#include "account/sign_up_rules.h"
#include "frontend/loading_screen.h"
#include "frontend/tutorial.h"
#include "frontend/ui_manager.h"
#include "platform/net/network.h"
#include "platform/text/blanks.h"
#include "platform/text/letter_case.h"

namespace tevra {
namespace {

constexpr char kActivate[] = "Please click on the activation link in email!";
constexpr char kActive[] = "Your account is ready. Please log in!";

void Say(const std::string& message) { UIManager::instance->signupErrorText->text = ToUpper(message); }

/// Gives false, for a check to return.
bool Complain(const std::string& message, std::initializer_list<Ref<InputField>> fields) {
  for (const Ref<InputField>& field : fields) UIManager::instance->changeNormalColor(*field);
  Say(message);
  return false;
}

bool IsFilled(const Ref<InputField>& field, const char* complaint) {
  return !field->text.empty() || Complain(complaint, {field});
}

}  // namespace

void SignUp::Update() {
  if (!Service<Network>().IsReachable()) UIManager::instance->signupErrorText->text = kOfflineNotice;
}

bool SignUp::EmptyCheck() {
  if (Input_FullName->text.empty()) LogInfo(" Name field value: {}", Input_FullName->text);
  return IsFilled(Input_FullName, "Name Field is empty!") &&
         IsFilled(Input_UserName, "Username Field is empty!") &&
         IsFilled(Input_Password1, "Password field is empty!") &&
         IsFilled(Input_EmailAddress, "Email Address field is empty!");
}

bool SignUp::EmailCheck() {
  return IsAcceptableEmail(Input_EmailAddress->text) ||
         Complain("There was a problem with the Email Address!", {Input_EmailAddress});
}

bool SignUp::PasswordCheck() {
  const std::optional<std::string> fault = PasswordFault(Input_Password1->text);
  return !fault || Complain(*fault, {Input_Password1, Input_Password2});
}

bool SignUp::DoPasswordsMatch() {
  return Input_Password1->text == Input_Password2->text ||
         Complain("The Passwords do not match!", {Input_Password1, Input_Password2});
}

void SignUp::SignInClicked() {
  // Blanks around what was typed are no part of it; the passwords are taken as they are.
  for (const Ref<InputField>& field : {Input_FullName, Input_UserName, Input_EmailAddress, ReferalCodeIF})
    field->text = std::string(platform::TrimBlanks(field->text));
  if (!SigninValidations()) {
    LogInfo("Failed Validations");
    return;
  }
  LogInfo("Sending info to backend");
  using Field = API_Enums::signup_params;
  FieldMap form = {{NameOf(Field::username), Input_UserName->text},
                   {NameOf(Field::password), Input_Password1->text},
                   {NameOf(Field::name), Input_FullName->text},
                   {NameOf(Field::email), Input_EmailAddress->text}};
  if (!ReferalCodeIF->text.empty()) form.emplace_back(NameOf(Field::referal_code), ReferalCodeIF->text);
  ShowBusy(true);
  ServerManager::Instance().SignUp(std::move(form), Calls(this, &SignUp::OnAccepted),
                                   Tells(this, &SignUp::OnRefused));
}

void SignUp::OnAccepted() {
  LogInfo("Received Success");
  const char* next_step = ServerManager::Instance().NewAccountIsActive ? kActive : kActivate;
  Say(next_step);
  UIManager::instance->ShowLoginError(UIManager::instance->signupErrorText->text);
  // The welcome takes the place of the login panel, and says what the account still needs.
  if (Tutorial::_instance->Scene4->IsActive()) return ShowTutorialSuccess(next_step);
  OpenLoginPanel();
  ShowBusy(false);
}

void SignUp::OnRefused(const std::string& message) {
  LogInfo("Recieved : {}", message);
  ShowBusy(false);
  Say(message);
}

void SignUp::OpenLoginPanel() {
  ShowAccountPanel(LoadingScreen::instance->loginPanel);
  UIManager::instance->Panel(UIData::nameOfScreens::SettingsScreen)->SetActive(false);
}

void SignUp::onClickCloseSignUpPanel() {
  if (!UIManager::instance->signupErrorText->text.empty()) clearSignUpDataFields();
}

void SignUp::clearSignUpDataFields() {
  for (const Ref<InputField>& field :
       {Input_FullName, Input_UserName, Input_EmailAddress, Input_Password1, Input_Password2}) {
    UIManager::instance->revertNormalColor(*field);
    field->text.clear();
  }
  Say("");
}

void SignUp::cleaResetDataFields() {
  UIManager::instance->revertNormalColor(*Input_ResetEmail);
  Input_ResetEmail->text.clear();
  UIManager::instance->ShowForgotPassError("");
}

Routine SignUp::SignUpRoutine() {
  const HttpRequest request{Setting("trial_signup_url"), FieldMap{{"myField", "myData"}}};
  Transfer transfer(request);
  while (!transfer.IsDone()) co_await NextFrame();
  LogInfo("{}", transfer.Failed() ? transfer.Error() : "Form upload complete!");
}

}  // namespace tevra
