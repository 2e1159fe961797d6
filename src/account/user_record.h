#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/json/fields.h"

namespace tevra {

/// The guest's name and id, and the token of anyone who is not logged in.
inline constexpr char kGuest[] = "Guest";

/// What the game knows of its user. The server keeps it for a registered user, the settings store for a
/// guest.
struct UserDataClass {
  std::optional<std::string> UserName;
  /// An unset id is accepted where an empty one is refused.
  std::optional<std::string> UserID;
  std::string Token = kGuest;
  std::string ReferalCode = "None";
  int is_Ambassador = 0;
  std::string ReferedUserID;

  TEVRA_JSON_FIELDS(UserName, UserID, Token, ReferalCode, is_Ambassador, ReferedUserID)
};

class NameData {
 public:
  NameData() = default;
  NameData(std::string full_name, std::string user_name)
      : name(std::move(full_name)), userName(std::move(user_name)) {}

  const std::optional<std::string>& Name() const { return name; }
  const std::optional<std::string>& UserName() const { return userName; }

 private:
  std::optional<std::string> name;
  std::optional<std::string> userName;
};

class IPlayerProfile {
 public:
  virtual ~IPlayerProfile() = default;
  virtual const NameData& Name() const = 0;
};

class UserProfileData : public IPlayerProfile {
 public:
  explicit UserProfileData(NameData names) : nameData(std::move(names)) {}
  const NameData& Name() const override { return nameData; }

 private:
  NameData nameData;
};

namespace UtilityClasses {

struct SignUpForm {
  std::string _name;
  std::string _username;
  std::string _password;
  std::string _email;
};

}  // namespace UtilityClasses
}  // namespace tevra
