#pragma once

#include <map>
#include <string>

#include "platform/scene.h"
#include "platform/ui.h"

namespace tevra {

/// Checks the details of a new account and sends them to the server.
class SignUp : public Component {
 public:
  void SignInClicked();
  /// The four checks in turn. The first that fails marks its fields and shows its message.
  bool SigninValidations() { return EmptyCheck() && EmailCheck() && PasswordCheck() && DoPasswordsMatch(); }
  bool EmptyCheck();
  bool EmailCheck();
  bool PasswordCheck();
  bool DoPasswordsMatch();

  void OpenLoginPanel();
  /// Empties the fields if a message is showing.
  void onClickCloseSignUpPanel();
  /// The referral code stays.
  void clearSignUpDataFields();
  /// For the forgotten-password panel.
  void cleaResetDataFields();

  /// For trying a server out by hand: posts a fixed form to the address in the setting "trial_signup_url".
  static Routine SignUpRoutine();

  Ref<InputField> Input_FullName;
  Ref<InputField> Input_UserName;
  Ref<InputField> Input_EmailAddress;
  Ref<InputField> Input_Password1;
  Ref<InputField> Input_Password2;
  Ref<InputField> Input_ResetEmail;
  Ref<InputField> ReferalCodeIF;
  std::map<std::string, std::string> signInDict;

 private:
  void Update() override;
  void OnAccepted();
  void OnRefused(const std::string& message);
};

}  // namespace tevra
