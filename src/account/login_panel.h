#pragma once

#include "platform/scene.h"
#include "platform/ui.h"

namespace tevra {

/// Logs a user in, and asks for a temporary password on behalf of the forgotten-password panel.
class LoginPanel : public Component {
 public:
  void OnLoginButtonClick();
  /// Marks the first empty field.
  bool LoginValidations();
  static bool CheckStringEmail(const std::string& text);
  void OnLoginSuccess();
  void ForgotPassword(Ref<InputField> inputField);

  void ClearLoginDataFields();
  void OpenSignUpPanel();
  /// Empties the fields if a message is showing.
  void onClickCloseLoginPanel();

  Ref<InputField> _userNameIF;
  Ref<InputField> _passWordIF;

 private:
  void Update() override;
  void OnAccepted(const std::string& name, const std::string& password);
  void OnRefused(const std::string& message);
  void OnRecordFetched(const std::string& failure);
  void OnResetAccepted(const std::string& message);
  void OnResetRefused(const std::string& message, Ref<InputField> inputField);
};

}  // namespace tevra
