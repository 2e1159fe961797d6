#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "account_store.h"
#include "options.h"
#include "throttle.h"

namespace tevra::server {

/// A request that is turned down, with its HTTP status and a message meant for the player.
struct Refusal : std::runtime_error {
  enum Status {
    kBadRequest = 400,
    kUnauthorized = 401,
    kNotFound = 404,
    kConflict = 409,
    kTooLarge = 413,
    kTooSoon = 429
  };

  Refusal(Status why, const char* message) : std::runtime_error(message), status(why) {}
  Status status;
};

struct Application {
  std::string username;
  std::string password;
  std::string name;
  std::string email;
  std::string referral_code;
};

struct Credentials {
  std::string username;
  std::string email;  ///< Used instead of the user name when it is not empty.
  std::string password;
};

struct Login {
  User user;
  std::string token;
};

/// The rules of accounts. Every operation throws Refusal when it turns a request down. `peer` is the caller's
/// network address: attempts are counted per peer and account, so that a stranger cannot keep a user out, and
/// names that nobody has per peer and name, so that players behind one address do not slow each other. Above
/// that, an address gets only so many failed logins, and so many resets, in ten minutes, whatever the names.
/// Blanks around user names and e-mail addresses do not count.
class Accounts {
 public:
  /// Seconds since 1970.
  using Clock = std::function<std::int64_t()>;

  Accounts(Options options, Clock now);

  /// Whether the new account is active at once, as it is when no relay sends an activation link. Only an
  /// account that is not gets a link, and a link works once.
  bool SignUp(const Application& typed);
  void Activate(const std::string& code);
  Login LogIn(const Credentials& credentials, const std::string& peer);

  /// Mails a password that works for a day, beside the user's own.
  void ResetPassword(const std::string& email, const std::string& peer);

  User Authorize(const std::string& token);
  User SaveGameState(const std::string& token, const std::string& game_state);

 private:
  void MailActivationLink(const User& user, const std::string& code);
  std::optional<User> Named(const std::string& typed, bool as_email);

  Options options_;
  Clock now_;
  AccountStore store_;
  Throttle throttle_;
  Ceiling failed_logins_, resets_;
  /// Checked in place of a password when no account has the name.
  std::string nobodys_hash_;
};

}  // namespace tevra::server
