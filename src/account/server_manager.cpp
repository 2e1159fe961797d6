/*
 * Talks to the account server and keeps PlayerData in step with it. An operation builds a form or
 * request, starts ProcessDataRequest as a coroutine, and reads the finished transfer through
 * ReadReply, which turns anything doubtful into a failure. Login comes first: AdoptLogin stores
 * the token and user id that loading and saving send or check afterwards. The settings store holds
 * the registered mark and the name, the credential storage the password, and LogOut clears both.
 */
#include "account/server_manager.h"

#include "account/account_display.h"
#include "account/credential_names.h"
#include "account/server_api.h"
#include "frame/settings_keys.h"
#include "platform/json/json.h"
#include "platform/net/network.h"
#include "platform/storage/credentials.h"
#include "platform/storage/settings_store.h"

namespace tevra {
namespace {

using APIResponseParser::SaveObejct::SaveDataObject;

constexpr char kRegistered[] = "YES";
constexpr char kFormType[] = "application/x-www-form-urlencoded";
/// Anything longer is no message for a person.
constexpr std::size_t kLongestMessage = 300;

/// Whatever cannot be understood reads as a failure without a message. So does an error status, whatever its
/// body says: a proxy's or a broken server's page may well claim a success. A refusal keeps its own message.
template <class Reply>
Reply ReadReply(const Transfer& transfer) {
  try {
    // IsComplete is not virtual; the template calls the one of the concrete reply type, so a login
    // without a token is not believed. A 502 whose body claims success becomes an empty Reply,
    // while a 401 with success false and a message comes back unchanged.
    const auto reply = FromJson<Reply>(transfer.Body());
    const bool believed = reply.IsComplete() && !transfer.Failed();
    return reply.success && !believed ? Reply{} : reply;
  } catch (const JsonError&) {
    return {};
  }
}

std::string FailureMessage(const APIResponseParser::Reply& reply) {
  const std::string message = reply.message.value_or("");
  // The limit counts bytes: a message of 300 is passed on, one of 301 gives way to the general
  // text.
  return message.empty() || message.size() > kLongestMessage ? ServerManager::kUnreachable : message;
}

}  // namespace

bool ServerManager::CheckStringEmail(const std::string& text) {
  return text.find('.', text.find('@')) != std::string::npos;
}

FieldMap ServerManager::LoginForm(const std::string& name, const std::string& password) {
  using Field = API_Enums::login_params;
  // The server takes the two under different field names, so a user name that looks like an email
  // address is sent as one.
  return {{NameOf(CheckStringEmail(name) ? Field::email : Field::username), name},
          {NameOf(Field::password), password}};
}

bool ServerManager::IsRegistered() {
  // A missing key reads as NO, which is the state after LogOut has emptied the store.
  return Prefs().GetString(StringConstants::IsUserRegesterd, StringConstants::NO) == kRegistered;
}

Routine ServerManager::ProcessRequest(std::string apiUrl, FieldMap form, Answered onComplete) {
  return ProcessDataRequest({std::move(apiUrl), std::move(form), {{"Content-Type", kFormType}}},
                            std::move(onComplete));
}

// The parameters are taken by value because the coroutine runs on after its caller has returned;
// references to the caller's variables would dangle.
Routine ServerManager::ProcessDataRequest(HttpRequest apiHitter, Answered onComplete) {
  LogInfo("ProcessRequest is called!");
  apiHitter.confidential = true;
  Transfer transfer(apiHitter);
  do {
    // Waits at least one frame even for a transfer that is done at once, so onComplete does not
    // run before that.
    co_await NextFrame();
  } while (!transfer.IsDone());
  if (transfer.Failed()) LogWarning("{} failed: {}", apiHitter.url, transfer.Error());
  onComplete(transfer);
}

void ServerManager::Authenticate(FieldMap auth_params, Done onSuccess, Told onFailure) {
  Start(ProcessRequest(ServerAddress(ApiUrl::LOGIN_URL), std::move(auth_params),
                       [=, this](const Transfer& answer) {
                         const auto reply = ReadReply<APIResponseParser::LoginResult>(answer);
                         if (!reply.success) return onFailure(FailureMessage(reply));
                         // Has to come before onSuccess, whose callers go straight on to requests
                         // that need the new token.
                         AdoptLogin(reply);
                         onSuccess();
                       }));
}

void ServerManager::AdoptLogin(const APIResponseParser::LoginResult& login) {
  // Relies on ReadReply, which lets a success through only with data, a user id and a token;
  // without data, value() would throw.
  const APIResponseParser::Data& user = login.data.value();
  PlayerData.Token = login.token;
  PlayerData.UserID = user._id;
  PlayerData.is_Ambassador = user.is_ambassador;
  PlayerData.ReferedUserID = user.referal_user_id;
  if (user.is_ambassador != 0) PlayerData.ReferalCode = user.referal_code;
  ShowReferralCode(PlayerData);
  Prefs().SetString(StringConstants::IsUserRegesterd, kRegistered);
}

void ServerManager::RememberLogin(const std::string& name, const std::string& password) {
  WriteCredential(StringConstants::RegesterdPassword, password);
  Prefs().SetString(StringConstants::RegesterdUserName, name);
  // Also puts on the disk the registered mark that AdoptLogin set without a flush.
  Prefs().Flush();
}

void ServerManager::LoginRegisteredUser(Done onSuccess, Told onFailure) {
  const auto load_failed = [onFailure](const std::string& message) {
    LogWarning("Message{}", message);
    onFailure(message);
  };
  // These callbacks hold copies of onSuccess and onFailure, since this method has returned long
  // before the replies arrive.
  const auto logged_in = [=, this] {
    LogInfo("Received Success");
    LoadDataFromServer(onSuccess, load_failed, false);
  };
  const auto refused = [onFailure](const std::string& message) {
    onFailure(message);
    LogInfo("The Error Code is : {}", message);
  };
  Authenticate(LoginForm(Prefs().GetString(StringConstants::RegesterdUserName),
                         ReadCredential(StringConstants::RegesterdPassword)),
               logged_in, refused);
}

void ServerManager::LoadDataFromServer(Done onSuccess, Told onFailure, bool FromInsideOfGame) {
  // The same path serves SaveData; what sets this request apart is that it carries no form.
  const HttpRequest request{.url = ServerAddress(ApiUrl::SaveDataUrl),
                            .headers = {{"Authorization", PlayerData.Token}}};
  Start(ProcessDataRequest(request, [=, this](const Transfer& answer) {
    const auto reply = ReadReply<SaveDataObject>(answer);
    if (!reply.success) {
      onFailure(FailureMessage(reply));
      LogWarning("Data load failed");
    } else if (FromInsideOfGame) {
      onSuccess();
    } else {
      // The data is present here: a success without it has been turned into a failure by
      // ReadReply.
      AdoptStoredRecord(reply.data->game_state, onSuccess, onFailure);
    }
  }));
}

void ServerManager::AdoptStoredRecord(const std::string& game_state, const Done& onSuccess,
                                      const Told& onFailure) {
  // Filled on the side, so that text which breaks off halfway, or a refused record, leaves
  // PlayerData untouched.
  UserDataClass record;
  try {
    if (!game_state.empty()) FillFromJson(game_state, record);
  } catch (const JsonError& error) {
    LogError("The server's user record cannot be read: {}", error.what());
    return onFailure(kUnreachable);
  }
  // A refused record greets nobody: the menu goes on as the guest's.
  if (record.UserID == "") return onFailure("");
  ShowLoggedIn(record.UserName.value_or(""));
  // What the login has just said is newer than anything in the stored record.
  record.UserID = PlayerData.UserID;
  record.Token = PlayerData.Token;
  record.is_Ambassador = PlayerData.is_Ambassador;
  // For anyone but an ambassador the code from the stored record stays, as the login brought none
  // to replace it.
  if (record.is_Ambassador != 0) record.ReferalCode = PlayerData.ReferalCode;
  // Replaces the whole record, so the values from the login had to be copied over first. It also
  // precedes onSuccess, which may read PlayerData.
  PlayerData = record;
  onSuccess();
  LogInfo("Data load Successfully{}", record.UserID.value_or(""));
}

void ServerManager::SaveData(Done onSuccess, Told onFailure) {
  if (!SavesToServer()) {
    Start(ProcessGuestSavingData(std::move(onSuccess), std::move(onFailure)));
    return;
  }
  // The record is turned into text here, at the call; changes made while the request runs wait for
  // the next save.
  const HttpRequest request{.url = ServerAddress(ApiUrl::SaveDataUrl),
                            .form = FieldMap{{"game_state", ToJson(PlayerData)}},
                            .headers = {{"Content-Type", kFormType}, {"Authorization", PlayerData.Token}}};
  Start(ProcessDataRequest(request, [=](const Transfer& answer) {
    const auto reply = ReadReply<SaveDataObject>(answer);
    LogInfo("{}", reply.success ? "Data Saved Successfully" : "Data Saved failed");
    reply.success ? onSuccess() : onFailure(FailureMessage(reply));
  }));
}

void ServerManager::SaveData() {
  LogInfo("Save Data");
  if (SavesToServer()) {
    // The callbacks are empty because the other overload already logs how a save to the server
    // went. The guest's branch brings its own log lines.
    SaveData([] {}, [](const std::string&) {});
  } else {
    SaveData([] { LogInfo("Data Saved"); }, [](const std::string&) { LogError("Data not saved Error"); });
  }
}

void ServerManager::SignUp(FieldMap auth_params, Done onSuccess, Told onFailure) {
  // Copied out before auth_params is moved into the request. A form without a username makes at()
  // throw std::out_of_range, and nothing is sent.
  const std::string username =
      std::map(auth_params.begin(), auth_params.end()).at(NameOf(API_Enums::signup_params::username));
  Start(ProcessRequest(ServerAddress(ApiUrl::SIGNUP_URL), std::move(auth_params),
                       [=, this](const Transfer& answer) {
                         const auto reply = ReadReply<APIResponseParser::SignupResult>(answer);
                         if (!reply.success) return onFailure(FailureMessage(reply));
                         // Set before onSuccess, so that the callback can tell whether an
                         // activation link is still to be opened. A refused sign-up leaves the
                         // earlier value.
                         NewAccountIsActive = reply.account_status != 0;
                         // Capturing by reference depends on GetUserData calling back before it
                         // returns. If it ever waited for a reply, onSuccess would be gone by
                         // then.
                         GetUserData(username, [&](const std::string&) { onSuccess(); });
                       }));
}

void ServerManager::GetUserData(const std::string& UserId, const Told& onSuccess) {
  // Asks no server: the id stands in for both arguments of the profile's name.
  UserProfile = std::make_unique<UserProfileData>(NameData(UserId, UserId));
  onSuccess(UserId);
}

void ServerManager::ForgotPassword(FieldMap auth_params, Told onSuccess, Told onFailure) {
  Start(ProcessRequest(
      ServerAddress(ApiUrl::FORGOT_PASSWORD), std::move(auth_params), [=](const Transfer& answer) {
        const auto reply = ReadReply<APIResponseParser::forgetPassResult>(answer);
        reply.success ? onSuccess(reply.message.value_or("")) : onFailure(FailureMessage(reply));
      }));
}

void ServerManager::LogOut() {
  // IsLoggedIn is false from here on. Once DeleteAll has removed the registered mark,
  // SavesToServer is false too, and saves take the guest's branch whatever UserID still holds.
  PlayerData.Token = kGuest;
  PlayerData.ReferedUserID.clear();
  // The password first: a stop in between must not leave it behind with no account to go with it.
  DeleteCredential(StringConstants::RegesterdPassword);
  Prefs().DeleteAll();
  Prefs().Flush();
}

}  // namespace tevra
