#pragma once

#include <optional>
#include <string>

#include "platform/json/fields.h"
#include "platform/text/enum_names.h"

// The account server's wire format: forms go out, JSON comes back.

namespace tevra {

/// Paths on the server.
namespace ApiUrl {

inline constexpr char BaseURl[] = "/api";
inline constexpr char LOGIN_URL[] = "/api/login";
inline constexpr char SIGNUP_URL[] = "/api/signup";
inline constexpr char FORGOT_PASSWORD[] = "/api/forgetpassword";
inline constexpr char CHANGE_PASSWORD[] = "/api/changepassword";
inline constexpr char SaveDataUrl[] = "/api/auth/gamesettings";

}  // namespace ApiUrl

/// The names of the forms' fields.
namespace API_Enums {

TEVRA_ENUM(login_params, username, password, email)
TEVRA_ENUM(signup_params, username, email, password, name, referal_code)

}  // namespace API_Enums

namespace APIResponseParser {

struct Reply {
  bool success = false;
  std::optional<std::string> message;

  /// Whether it holds all that a success must bring.
  bool IsComplete() const { return true; }
};

struct Data : Reply {
  int account_status = 0;
  std::string remember_token;
  int is_ambassador = 0;
  std::string referal_code;
  int role = 0;
  std::string email;
  std::string password;
  std::string name;
  std::string username;
  std::string _id;
  std::string Created_date;
  int __v = 0;
  std::string last_login;
  std::string referal_user_id;

  TEVRA_JSON_FIELDS(account_status, remember_token, is_ambassador, referal_code, role, email, password, name,
                    username, _id, Created_date, __v, last_login, referal_user_id, success, message)
};

struct LoginResult : Reply {
  std::optional<Data> data;
  std::string token;

  bool IsComplete() const { return data && !data->_id.empty() && !token.empty(); }

  TEVRA_JSON_FIELDS(success, message, data, token)
};

namespace SaveObejct {

struct Data {
  std::string _id;
  std::string user_id;
  std::string game_state;  ///< A UserDataClass as JSON text.
  std::string Created_date;
  int __v = 0;

  TEVRA_JSON_FIELDS(_id, user_id, game_state, Created_date, __v)
};

struct SaveDataObject : Reply {
  std::optional<Data> data;

  bool IsComplete() const { return data.has_value(); }

  TEVRA_JSON_FIELDS(success, message, data)
};

}  // namespace SaveObejct

struct SignupResult : Reply {
  /// 1 when the new account needs no activation link. Servers that do not say so are taken to need one.
  int account_status = 0;

  TEVRA_JSON_FIELDS(success, message, account_status)
};

struct forgetPassResult : Reply {
  int random_code = 0;

  TEVRA_JSON_FIELDS(success, random_code, message)
};

}  // namespace APIResponseParser
}  // namespace tevra
