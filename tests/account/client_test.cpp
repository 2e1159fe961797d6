/*
 * Drives the account client against a scripted server and checks what it makes of replies that are
 * sound, damaged, slow or refused. The fixture points the game's settings at the fake server and
 * restarts. A test then queues replies with `Answer`, starts an operation, and runs frames until a
 * callback has given its verdict as one string: kSuccess or the failure's message. Beside that
 * string the tests compare the requests that the server recorded and the keys left in `Prefs()`.
 * The last tests need no reply: they cover trial ids and the rules for addresses and passwords.
 */
#include <nlohmann/json.hpp>

#include "account/server_manager.h"
#include "account/sign_up_rules.h"
#include "account/trial_components.h"
#include "platform/json/json.h"
#include "platform/storage/settings_store.h"
#include "support/damage.h"
#include "support/engine_test.h"
#include "support/fake_server.h"

namespace tevra {
namespace {

// Stands for the success callback in an outcome, so it must differ from each message that a test
// expects.
constexpr char kSuccess[] = "success";
// Later checks look for this id and token: `u1` and `fresh` must survive a stored record that says
// otherwise.
constexpr char kLogin[] =
    R"({"success": true, "token": "fresh", "data": {"_id": "u1", "referal_user_id": null}})";

// The game state travels as a JSON text inside the JSON reply, so it is quoted and escaped here.
// `{cut` thus gives a well-formed reply around a record that is broken.
std::string StoredRecord(const std::string& game_state) {
  return R"({"success": true, "data": {"game_state": )" + ToJson(game_state) + "}}";
}

class ClientTest : public EngineTest {
 protected:
  ClientTest() {
    // The settings go in before the restart, so that the client starts with the fake server as its
    // own.
    config.settings = server.Settings();
    Restart();
  }

  static ServerManager& Client() { return ServerManager::Instance(); }

  /// Runs an operation to its end, and gives kSuccess or the failure's message.
  template <class Operation, class... Args>
  std::string Outcome(Operation operation, Args... args) {
    // Both callbacks hold a reference to this, so the function must not return before one of them
    // has run. The loop has no limit of its own and counts on the operation to end.
    std::optional<std::string> outcome;
    (Client().*operation)(
        args..., [&] { outcome = kSuccess; }, [&](const std::string& message) { outcome = message; });
    // Replies come in real time while the game moves in frames, so each round runs one frame and
    // then sleeps 200 microseconds.
    for (; !outcome; usleep(200)) Frames(1);
    return *outcome;
  }
  std::string LogIn() {
    return Outcome(&ServerManager::Authenticate, ServerManager::LoginForm("ann", "Secret123"));
  }

  FakeServer server;
};

TEST_F(ClientTest, AServerThatMakesNoSenseLogsNobodyIn) {
  using Manner = FakeServer::Manner;
  // The JSON objects each miss one thing that a login needs: a boolean `success`, the token, the
  // data, or a reason for the refusal. `CutShort` and `Trickling` take a sound body and spoil only
  // its delivery.
  const FakeServer::Reply nonsense[] = {{""},
                                        {"<html>Bad gateway</html>", 502},
                                        {"[true]"},
                                        {R"({"success": "true", "token": "t", "data": {"_id": "u1"}})"},
                                        {R"({"success": true, "message": "Welcome", "data": {"_id": "u1"}})"},
                                        {R"({"success": true, "token": "t"})"},
                                        {R"({"success": false})"},
                                        {.body = kLogin, .manner = Manner::CutShort},
                                        {.body = kLogin, .manner = Manner::Trickling},
                                        {.manner = Manner::Silent},
                                        {.status = 307, .location = "/elsewhere"}};
  for (const FakeServer::Reply& reply : nonsense) {
    server.Answer({reply});
    EXPECT_EQ(LogIn(), ServerManager::kUnreachable) << reply.body;
  }
  // One request for each reply: the client neither tries again nor follows the redirect, which
  // would have led back to this server.
  EXPECT_EQ(server.Requests().size(), std::size(nonsense));
  // A refusal with a reason is told in the server's words, although the status is 401.
  server.Answer({{R"({"success": false, "message": "No"})", 401}});
  EXPECT_EQ(LogIn(), "No");
  EXPECT_FALSE(Client().IsLoggedIn());
  EXPECT_FALSE(ServerManager::IsRegistered());
}

TEST_F(ClientTest, NoDamagedReplyPassesForASuccessOrShowsItsBytes) {
  using Done = ServerManager::Done;
  using Told = ServerManager::Told;
  // Loading and saving are started here without a login before them, so the state that they start
  // from is set by hand.
  Prefs().SetString("IsUserRegesterd", "YES");
  Client().PlayerData = {.UserName = "ann", .UserID = "u1", .Token = "fresh"};
  const std::string long_message = R"({"success": false, "message": ")" + std::string(5000, 'x') + R"("})";
  struct Operation {
    const char* path;
    std::string sound;
    std::function<void(Done, Told)> start;
  };
  const Operation operations[] = {
      {"/api/login", kLogin,
       [](Done done, Told told) {
         Client().Authenticate(ServerManager::LoginForm("ann", "Secret123"), done, told);
       }},
      {"/api/signup", R"({"success": true, "message": "PLEASE CLICK ON THE ACTIVATION LINK IN EMAIL!"})",
       [](Done done, Told told) {
         Client().SignUp({{"username", "ann"}}, done, told);
       }},
      {"/api/forgetpassword", R"({"success": true, "random_code": 0, "message": "Sent"})",
       [](Done done, Told told) {
         // This success callback takes a text, which is dropped so that all operations fit one
         // shape.
         Client().ForgotPassword(
             {{"email", "a@b.c"}}, [done](const std::string&) { done(); }, told);
       }},
      {"/api/auth/gamesettings", StoredRecord(R"({"UserName": "ann", "UserID": "u1"})"),
       [](Done done, Told told) { Client().LoadDataFromServer(done, told, false); }},
      {"/api/auth/gamesettings", R"({"success": true, "data": {"_id": "s1", "user_id": "u1"}})",
       [](Done done, Told told) { Client().SaveData(done, told); }},
  };
  for (const Operation& operation : operations) {
    const auto outcome_of = [&](const FakeServer::Reply& reply) {
      server.Answer({reply});
      std::optional<std::string> outcome;
      operation.start([&] { outcome = kSuccess; }, [&](const std::string& message) { outcome = message; });
      for (; !outcome; usleep(200)) Frames(1);
      EXPECT_EQ(server.Requests().back().path, operation.path);
      return *outcome;
    };
    std::vector<Damage> damages = DamagesOf(operation.sound);
    damages.push_back({"a message too long to show", long_message});
    damages.push_back({"a text for the verdict", R"({"success": "true", "data": {}})"});
    damages.push_back({"a page", "<html>Sign in to this network</html>"});
    for (const Damage& damage : damages) {
      SCOPED_TRACE(fmt::format("{}: {}", operation.path, damage.what));
      const std::string outcome = outcome_of({damage.bytes});
      // The verdict is worked out from the bytes again. With exceptions off, broken text parses to
      // a discarded value, which is no object, and the text "true" does not equal the boolean.
      const nlohmann::json reply = nlohmann::json::parse(damage.bytes, nullptr, false);
      const bool says_success = reply.is_object() && reply.value("success", nlohmann::json()) == true;
      // This holds one way only: a reply that says success may still fail, since the damage may
      // have hit another field that the operation needs.
      EXPECT_TRUE(says_success || outcome != kSuccess);
      EXPECT_LE(outcome.size(), 300u);
      EXPECT_EQ(outcome.find("html"), std::string::npos);
    }
    // A success in the body of an error is no success, and its words are no reason to show.
    for (const int status : {400, 401, 404, 500, 503}) {
      SCOPED_TRACE(fmt::format("{}: {}", operation.path, status));
      EXPECT_EQ(outcome_of({operation.sound, status}), ServerManager::kUnreachable);
    }
  }
}

TEST_F(ClientTest, ThePasswordNeverGoesToAPlainOrUntrustedServer) {
  for (const auto scheme : {FakeServer::Scheme::Http, FakeServer::Scheme::Https}) {
    const FakeServer other(scheme);
    config.settings["server"] = other.address();
    Restart();
    EXPECT_EQ(LogIn(), ServerManager::kUnreachable);
    // A failed login is not enough; the empty list shows that the form with the password never
    // arrived.
    EXPECT_THAT(other.Requests(), testing::IsEmpty());
  }
}

TEST_F(ClientTest, ASilentLoginTakesTheStoredRecordButKeepsTheFreshToken) {
  // The blank in the password shows that the form is encoded: `@` goes out as `%40` and the blank
  // as `%20`.
  ServerManager::RememberLogin("a@b.c", "Secret 1");
  // The first reply answers the login, the second the load of the record. The name comes from the
  // record, while the login's id and token win over `old` and `stale`.
  server.Answer({{kLogin}, {StoredRecord(R"({"UserName": "ann", "UserID": "old", "Token": "stale"})")}});
  EXPECT_EQ(Outcome(&ServerManager::LoginRegisteredUser), kSuccess);
  EXPECT_EQ(ToJson(Client().PlayerData),
            R"({"UserName":"ann","UserID":"u1","Token":"fresh","ReferalCode":"None",)"
            R"("is_Ambassador":0,"ReferedUserID":""})");
  EXPECT_EQ(server.Requests().at(0).body, "email=a%40b.c&password=Secret%201");
  EXPECT_EQ(server.Requests().at(1).authorization, "fresh");

  // An empty record is a success, and an empty id a failure with an empty message. A record cut
  // short, or no data at all, is told as an unreachable server.
  const std::pair<std::string, std::string> loads[] = {{StoredRecord(""), kSuccess},
                                                       {StoredRecord(R"({"UserID": ""})"), ""},
                                                       {StoredRecord("{cut"), ServerManager::kUnreachable},
                                                       {R"({"success": true})", ServerManager::kUnreachable}};
  for (const auto& [reply, outcome] : loads) {
    server.Answer({{kLogin}, {reply}});
    EXPECT_EQ(Outcome(&ServerManager::LoginRegisteredUser), outcome) << reply;
  }
}

TEST_F(ClientTest, AGuestStaysOnTheDeviceEvenWhenSomeoneIsRegistered) {
  Prefs().SetString("IsUserRegesterd", "YES");
  EXPECT_EQ(Outcome(&ServerManager::CreateGuestData), kSuccess);
  // Making a guest takes about three seconds of game time, counted from the fixture's restart,
  // though nothing is sent.
  EXPECT_NEAR(GameTime(), 3, 0.1);
  EXPECT_THAT(server.Requests(), testing::IsEmpty());
  Restart();
  EXPECT_EQ(Outcome(&ServerManager::LoginWithGuest, Prefs().GetString("GuestID")), kSuccess);
  EXPECT_EQ(Client().PlayerData.UserName, "Guest");

  // However the record is damaged, the guest gets in, and what could not be read is kept aside.
  std::vector<Damage> damages = DamagesOf(Prefs().GetString("Guest"));
  damages.push_back({"an empty id", R"({"UserName": "Guest", "UserID": ""})"});
  damages.push_back({"a number too large", R"({"UserID": "Guest", "is_Ambassador": 1e30})"});
  damages.push_back({"a number for a text", R"({"UserID": 7})"});
  int kept_aside = 0;
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    Prefs().SetString("Guest", damage.bytes);
    // Cleared in each round, or the copy kept from the damage before could pass for this one's.
    Prefs().DeleteKey("Guest.unreadable");
    EXPECT_EQ(Outcome(&ServerManager::LoginWithGuest, "Guest"), kSuccess);
    // Some damage leaves a record that still reads and stays as it is; such a round checks only
    // that the guest got in.
    if (Prefs().GetString("Guest") == damage.bytes) continue;
    ++kept_aside;
    EXPECT_EQ(Prefs().GetString("Guest.unreadable"), damage.bytes);
    EXPECT_EQ(Prefs().GetString("Guest"), ToJson(Client().PlayerData));
    EXPECT_EQ(Client().PlayerData.UserID, "Guest");
  }
  // Without this the test could pass with the checks above skipped in every round.
  EXPECT_GE(kept_aside, 11);
}

TEST_F(ClientTest, TrialIdsNeverRepeatAndRunOut) {
  PlayerDataClass& ids = Object::Create("Ids").Add<PlayerDataClass>();
  std::set<int> handed_out;
  while (const auto id = ids.IdGenerator()) handed_out.insert(*id);
  EXPECT_EQ(handed_out.size(), 399u);
  EXPECT_EQ(*handed_out.begin(), 101);
  // Once `IdGenerator` has run out, `GetUID` has nothing to give either.
  EXPECT_FALSE(ids.GetUID());
}

TEST(AccountRules, TellAddressesAndPasswordsApart) {
  // The looser of the two address checks: `@.` passes, while `a.b@c`, with no dot after the `@`,
  // does not.
  EXPECT_TRUE(ServerManager::CheckStringEmail("@."));
  EXPECT_FALSE(ServerManager::CheckStringEmail("a.b@c"));
  for (const char* address : {"a.b-c@d-e.com", "a@b.co.uk", "жук@почта.рф", "हिन्दी@b.in"}) {
    EXPECT_TRUE(IsAcceptableEmail(address)) << address;
  }
  for (const char* address : {"a@b.info", "a@b.mail.com", "a+b@c.com", "a@b", "a@b.com\n", " a@b.com"}) {
    EXPECT_FALSE(IsAcceptableEmail(address)) << address;
  }
  // Length counts characters, not bytes: this text has seven characters in twelve bytes of UTF-8.
  // Faults are told in order, so `abcdefgh`, which lacks a capital and a digit, hears of the
  // capital first.
  EXPECT_EQ(PasswordFault("Aé1éééé"), "Password isn't 8 characters long!");
  EXPECT_EQ(PasswordFault("abcdefgh"), "Please Add Uppercase Letters in the password!");
  EXPECT_EQ(PasswordFault("Abcdefgh"), "Please Add Numbers in the password!");
  EXPECT_EQ(PasswordFault("Abcdefg1"), std::nullopt);
}

}  // namespace
}  // namespace tevra
