// The user without an account, whose record stays in the settings store.

#include "account/server_manager.h"
#include "frame/settings_keys.h"
#include "platform/json/json.h"
#include "platform/storage/settings_store.h"

namespace tevra {
namespace {

constexpr double kGuestWaitSeconds = 3;

/// A record that cannot be read, or whose id is empty, would keep the user at the start panel for good. It
/// holds nothing of value, so a new guest takes its place and its bytes are kept aside.
UserDataClass StoredGuest(const std::string& id) {
  const std::string json = Prefs().GetString(id);
  std::string fault = "its id is empty";
  try {
    if (json.empty()) return {};
    auto record = FromJson<UserDataClass>(json);
    if (record.UserID != "") return record;
  } catch (const JsonError& error) {
    fault = error.what();
  }
  const std::string aside = id + ".unreadable";
  LogError("The guest's record cannot be read and is kept as {}: {}", aside, fault);
  Prefs().RenameKey(id, aside);
  const UserDataClass guest{.UserName = kGuest, .UserID = kGuest};
  Prefs().SetString(id, ToJson(guest));
  return guest;
}

}  // namespace

void ServerManager::CreateGuestData(Done onSucess, Told OnFailure) {
  PlayerData = {.UserName = kGuest, .UserID = kGuest};
  LogInfo("Login with guest CreateGuestData");
  SaveData(
      [onSucess] {
        LogInfo("Login with guest SaveData");
        onSucess();
      },
      [OnFailure](const std::string& message) {
        LogWarning("Login with guest Error");
        OnFailure(message);
      });
}

Routine ServerManager::ProcessGuestSavingData(Done onSuccess, Told onFailure) {
  LogInfo("ProcessGuestSavingData");
  const std::string id = PlayerData.UserID.value_or("");
  Prefs().SetString(StringConstants::GuestID, id);
  Prefs().SetString(id, ToJson(PlayerData));
  co_await Seconds(kGuestWaitSeconds);
  PlayerData.UserID == "" ? onFailure("Failed null") : onSuccess();
}

void ServerManager::LoginWithGuest(std::string UserName, Done onSuccess, Told onFailure) {
  Start(ProcessGuestLogin(std::move(UserName), std::move(onSuccess), std::move(onFailure)));
}

Routine ServerManager::ProcessGuestLogin(std::string UserName, Done onSuccess, Told onFailure) {
  const UserDataClass record = StoredGuest(UserName);
  co_await Seconds(kGuestWaitSeconds);
  if (record.UserID == "") {
    LogInfo("Login with guest ");
    onFailure("");
  } else {
    PlayerData = record;
    onSuccess();
  }
}

}  // namespace tevra
