#include "account/start_panel.h"

#include <fmt/format.h>

#include "account/account_display.h"
#include "account/callbacks.h"
#include "account/server_manager.h"
#include "frame/settings_keys.h"
#include "platform/storage/settings_store.h"

namespace tevra {

void IniProject::OnCreate() {
  if (!IsPassed) return;
  object().SetActive(false);
  // The menu is built anew after every match, and has to be told again who is there.
  const ServerManager& client = ServerManager::Instance();
  if (!client.IsLoggedIn()) return;
  ShowLoggedIn(client.PlayerData.UserName.value_or(""));
  ShowReferralCode(client.PlayerData);
}

void IniProject::InitProject() {
  if (ServerManager::IsRegistered()) {
    ServerManager::Instance().LoginRegisteredUser(Calls(this, &IniProject::ShowReady),
                                                  Tells(this, &IniProject::FallBackToGuest));
  } else {
    LogInfo("Login with guest");
    LoginWithGuest();
  }
}

void IniProject::FallBackToGuest(const std::string& message) {
  TaptoStartText->text = message;
  // An empty message is a stored record that the server would not give.
  login_failure_ = fmt::format("Could not log in as {}: {}.\nYou play as the guest for now.",
                               Prefs().GetString(StringConstants::RegesterdUserName),
                               message.empty() ? "your saved record was refused" : message);
  LoginWithGuest();
  LogWarning("ErrorCallBack {}", message);
}

void IniProject::LoginWithGuest() {
  LogInfo("Login with guest");
  TaptoStartText->text = "Loading...";
  TouhcToStart->interactable = false;
  const auto ready = Calls(this, &IniProject::ShowReady);
  const auto failed = Tells(this, &IniProject::ShowFailure);
  // The guest is always "Guest". Another id is damage, and must not lead the guest's record to another key.
  if (const std::string id = Prefs().GetString(StringConstants::GuestID); id == kGuest) {
    LogInfo("Login with guest{}", id);
    ServerManager::Instance().LoginWithGuest(id, ready, failed);
  } else {
    LogInfo("Login with CreateGuestData");
    ServerManager::Instance().CreateGuestData(ready, failed);
  }
}

void IniProject::ShowReady() {
  TaptoStartText->text = "Touch any where to start";
  TouhcToStart->interactable = true;
  spinner->SetActive(false);
  if (hint) hint->SetActive(true);
  if (LoginNotice && !login_failure_.empty()) {
    LoginNotice->text = login_failure_;
    LoginNotice->object().SetActive(true);
  }
}

void IniProject::ShowFailure(const std::string&) {
  TaptoStartText->text = "Data fetching Error";
  spinner->SetActive(false);
}

void IniProject::OnTouchToStart() {
  IsPassed = true;
  object().SetActive(false);
}

}  // namespace tevra
