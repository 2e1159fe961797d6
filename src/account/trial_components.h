#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/net/transfer.h"
#include "platform/scene.h"

// Components for trying a server out by hand. No scene of the game holds them.

namespace tevra {

/// Hands out made-up user ids.
class PlayerDataClass : public Component {
 public:
  struct Data {
    std::string userId;
    std::string name;
  };

  /// Adds a record with a new id. False when the ids have run out.
  bool GetUID();
  /// An id from 101 to 499 that has not been handed out yet, if there is one.
  std::optional<int> IdGenerator();
  const std::vector<Data>& Records() const { return PlayerData; }

 private:
  static constexpr int startId = 101;
  static constexpr int kEndId = 500;

  std::vector<Data> PlayerData;
  std::vector<int> listId;
};

/// Posts a fixed form to the sign-up path when it is created, and logs the reply.
class ServerManager1 : public Component {
 public:
  struct SaveDataResponse {};
  struct loadDataResponse {};

  static inline Ref<ServerManager1> instance;

  void LoadData();
  void checkNewUser(const std::string& /*UserId*/) {}
  void SaveData() {}
  Routine ProcessRequest(std::string apiUrl, FieldMap form,
                         std::function<void(const std::string&)> onComplete);

 private:
  void OnCreate() override;

  Ref<PlayerDataClass> playerDataObj;
};

class LogInSyntaxer : public Component {};

}  // namespace tevra
