#include "account/trial_components.h"

#include <algorithm>

#include "account/server_api.h"
#include "platform/net/network.h"

namespace tevra {

std::optional<int> PlayerDataClass::IdGenerator() {
  if (std::ssize(listId) == kEndId - startId) return std::nullopt;
  int id = RandomInt(startId, kEndId);
  while (std::ranges::count(listId, id) > 0) id = RandomInt(startId, kEndId);
  listId.push_back(id);
  return id;
}

bool PlayerDataClass::GetUID() {
  const std::optional<int> id = IdGenerator();
  if (id) PlayerData.push_back({std::to_string(*id)});
  return id.has_value();
}

void ServerManager1::OnCreate() {
  if (instance) {
    Destroy();
  } else {
    instance = this;
  }
  LoadData();
}

void ServerManager1::LoadData() {
  Start(ProcessRequest(ServerAddress(ApiUrl::SIGNUP_URL), {{"name", "name"}},
                       [](const std::string& reply) { LogInfo("SignUp result::{}", reply); }));
}

Routine ServerManager1::ProcessRequest(std::string apiUrl, FieldMap form,
                                       std::function<void(const std::string&)> onComplete) {
  const HttpRequest request{std::move(apiUrl), std::move(form)};
  Transfer transfer(request);
  while (!transfer.IsDone()) co_await NextFrame();
  onComplete(transfer.Body());
}

}  // namespace tevra
