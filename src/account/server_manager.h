#pragma once

#include <functional>
#include <memory>
#include <string>

#include "account/user_record.h"
#include "frame/singleton.h"
#include "platform/net/transfer.h"

namespace tevra {

namespace APIResponseParser {
struct LoginResult;
}

/// The client of the account server, and the keeper of the user record. Each operation calls exactly one of
/// its two callbacks, possibly after the scene has changed.
class ServerManager : public Singleton<ServerManager> {
 public:
  using Done = std::function<void()>;
  using Told = std::function<void(const std::string&)>;

  /// The failure's message when the server gave none: it is away, not trusted, or makes no sense.
  static constexpr char kUnreachable[] = "The server could not be reached";

  /// An at sign with a full stop somewhere after it.
  static bool CheckStringEmail(const std::string& text);
  static FieldMap LoginForm(const std::string& name, const std::string& password);
  /// Someone has logged in on this device, and has not logged out.
  static bool IsRegistered();

  void Authenticate(FieldMap auth_params, Done onSuccess, Told onFailure);
  /// Keeps a name and password that the server has accepted, for the next start.
  static void RememberLogin(const std::string& name, const std::string& password);
  /// Logs in with what was remembered, and takes on the record that the server holds.
  void LoginRegisteredUser(Done onSuccess, Told onFailure);
  /// After a login from the panel (`FromInsideOfGame`) the server's record is fetched but not used.
  void LoadDataFromServer(Done onSuccess, Told onFailure, bool FromInsideOfGame);
  /// To the server, or for a guest to the settings store.
  void SaveData(Done onSuccess, Told onFailure);
  void SaveData();

  void SignUp(FieldMap auth_params, Done onSuccess, Told onFailure);
  void ForgotPassword(FieldMap auth_params, Told onSuccess, Told onFailure);
  void GetUserData(const std::string& UserId, const Told& onSuccess);

  void CreateGuestData(Done onSucess, Told OnFailure);
  void LoginWithGuest(std::string UserName, Done onSuccess, Told onFailure);

  /// Forgets the token, the stored password and every key of the settings store.
  void LogOut();
  bool IsLoggedIn() const { return PlayerData.Token != kGuest; }

  UserDataClass PlayerData;
  std::unique_ptr<IPlayerProfile> UserProfile;
  /// The account of the last accepted sign-up can log in at once, with no activation link to open: the server
  /// said so, as one does that sends no mail.
  bool NewAccountIsActive = false;

 private:
  /// `onComplete` gets the finished transfer, failed or not.
  using Answered = std::function<void(const Transfer&)>;
  Routine ProcessRequest(std::string apiUrl, FieldMap form, Answered onComplete);
  Routine ProcessDataRequest(HttpRequest apiHitter, Answered onComplete);
  Routine ProcessGuestLogin(std::string UserName, Done onSuccess, Told onFailure);
  Routine ProcessGuestSavingData(Done onSuccess, Told onFailure);

  void AdoptLogin(const APIResponseParser::LoginResult& login);
  void AdoptStoredRecord(const std::string& game_state, const Done& onSuccess, const Told& onFailure);
  bool SavesToServer() const { return IsRegistered() && PlayerData.UserID != kGuest; }
};

}  // namespace tevra
