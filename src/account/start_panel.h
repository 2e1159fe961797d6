#pragma once

#include "platform/scene.h"
#include "platform/ui.h"

namespace tevra {

/// The start panel. It logs the user in without asking: with the remembered account, or else as the guest.
class IniProject : public Component {
 public:
  /// The user has got past the panel in this run, and is not held up by it again.
  static inline RunStatic<bool> IsPassed;

  void InitProject();
  void LoginWithGuest();
  void OnTouchToStart();

  Ref<Text> TaptoStartText;
  Ref<Button> TouhcToStart;
  /// Shown while the login is under way.
  Ref<Object> spinner;
  /// Shown once the panel is ready: a hand that fades in for a player who has not found where to touch.
  Ref<Object> hint;
  /// Tells a registered player whose login failed that he plays as the guest.
  Ref<Text> LoginNotice;

 private:
  void OnCreate() override;
  void OnStart() override { InitProject(); }
  void ShowReady();
  void ShowFailure(const std::string& message);
  void FallBackToGuest(const std::string& message);

  std::string login_failure_;
};

}  // namespace tevra
