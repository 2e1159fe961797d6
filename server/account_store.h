#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "platform/storage/database.h"

namespace tevra::server {

/// Times are seconds since 1970.
struct User {
  std::string id;
  std::string username;
  std::string email;
  std::string name;
  std::string password_hash;
  std::string temporary_hash;
  std::int64_t temporary_until = 0;
  std::int64_t active = 0;
  std::string activation_hash;
  std::int64_t is_ambassador = 0;  ///< Granted by whoever runs the server, in the database.
  std::string referral_code;
  std::string referred_by;
  std::string game_state;
  std::int64_t created = 0;
};

/// The accounts on the disk. A change is there when its call returns. Safe to use from several threads.
class AccountStore {
 public:
  explicit AccountStore(const std::filesystem::path& file);

  /// False when the user name or the e-mail address is taken. Letter case does not tell them apart.
  bool Add(const User& user);
  void Remove(const std::string& id);
  /// Frees the names of sign-ups that nobody has confirmed.
  void RemoveInactiveBefore(std::int64_t time);

  std::optional<User> ByUsername(const std::string& username);
  std::optional<User> ByEmail(const std::string& email);
  std::optional<User> ByReferralCode(const std::string& code);
  std::optional<User> ByToken(const std::string& token_hash, std::int64_t issued_after);

  /// The id of the user whose code it is, if any. The code is used up.
  std::optional<std::string> Activate(const std::string& activation_hash);
  /// Only a user's newest tokens are kept.
  void AddToken(const std::string& id, const std::string& token_hash, std::int64_t now);
  void SetTemporaryPassword(const std::string& id, const std::string& hash, std::int64_t until);
  void SetGameState(const std::string& id, const std::string& game_state);

 private:
  using Arguments = std::initializer_list<platform::Database::Value>;

  std::vector<platform::Database::Row> Run(const char* statement, Arguments arguments);
  std::optional<User> Find(const char* statement, Arguments arguments);

  std::mutex mutex_;
  platform::Database database_;
};

}  // namespace tevra::server
