/*
 * Plays the account screens as a player does, tapping controls and typing into fields, and checks
 * what is shown, sent and stored. One test takes an account through its life on a real server;
 * others queue replies on a fake one or do without a server. The fixture's helpers reach the menu
 * as the guest, log in and out, and fill the sign-up form. Game time need not follow the wall
 * clock, so waits for a server go through `AwaitServer`, which switches to real time while they
 * last.
 */
#include "account/server_manager.h"
#include "platform/net/network.h"
#include "platform/storage/credentials.h"
#include "platform/storage/database.h"
#include "platform/storage/settings_store.h"
#include "platform/ui.h"
#include "support/fake_server.h"
#include "support/game_test.h"
#include "support/test_server.h"

namespace tevra {
namespace {

// Meets the password rules with ten characters, a capital and digits, and goes into a form
// unescaped, as the request bodies below expect.
constexpr char kPassword[] = "Spiral-42x";
constexpr char kReady[] = "Touch any where to start";
constexpr double kServerPatience = 30;

class PanelsTest : public GameTest {
 protected:
  /// Waits by the wall clock, as the server does.
  void AwaitServer(const std::function<bool()>& condition) {
    realtime = true;
    WaitUntil(condition, kServerPatience, "the server");
    realtime = false;
  }
  void AwaitText(const std::string& text) {
    AwaitServer([&] { return Sees(text); });
  }

  void StartAsGuest() {
    Start();
    Tap("Start");
    Tap("Continue");
  }
  /// The guest once logged in with that name, and the server is the fake one.
  void RememberAccount(const FakeServer& server, const std::string& name) {
    config.settings = server.Settings();
    // Keeps the recorded requests to the account's own calls, which the tests count and index.
    config.settings["tutorial_url"] = "";
    StartAsGuest();
    // The keys of an earlier login are written by hand after the guest's start. The caller then
    // starts the game again, so they must have reached the store by the flush below.
    Prefs().SetString("IsUserRegesterd", "YES");
    ServerManager::RememberLogin(name, kPassword);
    ASSERT_TRUE(Prefs().Flush());
  }
  void LogIn(const std::string& name, const std::string& password) {
    TypeInto("Username or email", name);
    TypeInto("Password", password);
    Tap("Submit");
  }
  void LogOut() {
    Tap("Settings");
    Tap("Log Out");
    Tap("Erase and Log Out");
  }
  void FillSignUp() {
    TypeInto("Full name", "Ann Lee");
    TypeInto("Username", "ann");
    TypeInto("Email address", "ann@example.com");
    TypeInto("Password", kPassword);
    TypeInto("Repeat password", kPassword);
  }
};

TEST_F(PanelsTest, AnAccountsWholeLifeAgainstTheRealServer) {
  TestServer server;
  config.settings = server.Settings();
  StartAsGuest();
  Tap("Log In");
  Tap("Create an account");
  FillSignUp();
  Tap("Submit");
  // A newcomer has followed the tutorial's hints here, and is welcomed. This server sends no mail, so the
  // account is active at once.
  AwaitText("Welcome to the team");
  EXPECT_TRUE(Sees("Your account is ready. Please log in!"));
  EXPECT_FALSE(Sees("activation link"));
  Tap("Continue");
  Tap("Log In");
  // The sign-up's message is carried over to the login panel, there in capitals.
  WaitFor("YOUR ACCOUNT IS READY. PLEASE LOG IN!");
  EXPECT_FALSE(Sees("Or sign up"));
  CheckLayout("login");

  LogIn("ann", "Mistyped-1");
  AwaitText("Wrong username or password");
  // A refused login leaves neither password nor name behind for a silent login at the next start.
  EXPECT_EQ(ReadCredential("RegesterdPassword"), "");
  EXPECT_FALSE(Prefs().HasKey("RegesterdUserName"));
  const LogCapture log;
  LogIn("ann", kPassword);
  // The login is followed by a save to the server. Its log line is awaited so that the restart
  // below does not cut the save short.
  AwaitServer([&] { return log.Contains("Data Saved Successfully"); });
  EXPECT_TRUE(Sees("Welcome, ann"));
  // The token of this login lies at index 2, where the comparison after the restart finds it.
  std::vector<std::string> secrets = {kPassword, "Mistyped-1", ServerManager::Instance().PlayerData.Token};

  // A restart logs in silently, and shows what has changed on the server.
  Database(server.data_dir() / "accounts.db")
      .Run("UPDATE users SET is_ambassador = 1, referral_code = 'QB12'");
  Start();
  AwaitText(kReady);
  Tap("Start");
  WaitFor("Welcome, ann");
  secrets.push_back(ServerManager::Instance().PlayerData.Token);
  // The silent login got a token of its own, so both the old and the new one are searched for at
  // the end.
  EXPECT_NE(secrets.back(), secrets[2]);
  // The greeting must also come back with a newly loaded menu, when no login has just ended.
  Service<Scenes>().Load("MainMenu(UI)");
  Step(1);
  EXPECT_TRUE(Sees("Welcome, ann"));
  Tap("Settings");
  WaitFor("QB12");
  // The search follows the quit, so it also covers what the game writes on its way out.
  Quit();
  for (const std::string& secret : secrets) {
    // Not even the mistyped password or the replaced token may lie readable in a file, on either
    // side.
    EXPECT_FALSE(AnyFileHolds(data_dir.path(), secret)) << secret;
    EXPECT_FALSE(AnyFileHolds(server.data_dir(), secret)) << secret;
  }

  // Offline, the registered user still gets in, as the guest.
  server.Kill();
  Start();
  AwaitText(kReady);
  Tap("Start");
  EXPECT_FALSE(ServerManager::Instance().IsLoggedIn());
  // The server comes back with its data, so the account made above can still be reset.
  server.Start();

  Tap("Log In");
  Tap("Forgot password?");
  TypeInto("Email address", "ann@example.com");
  Tap("Submit");
  AwaitText("Password sent to your email Address");
  CheckLayout("forgot_password");
  Tap("Back to Log In");
  // The reset has set a new password, read here through `MailedValue`. The address serves as the
  // login name, and the greeting then shows the address.
  LogIn("ann@example.com", server.MailedValue("password: "));
  AwaitServer([&] { return CanTap("Settings"); });
  EXPECT_TRUE(Sees("Welcome, ann@example.com"));

  LogOut();
  EXPECT_FALSE(ServerManager::Instance().IsLoggedIn());
  EXPECT_FALSE(ServerManager::IsRegistered());
  EXPECT_EQ(ReadCredential("RegesterdPassword"), "");
  Tap("Log In");
  // An untouched form is submitted, which shows that logging out left no name in it.
  Tap("Submit");
  WaitFor("Username is empty");
}

TEST_F(PanelsTest, TheTutorialLeadsANewcomerFromTheLoginButtonToTheWelcome) {
  FakeServer server;
  server.Answer({{R"({"success": true, "token": "t", "data": {"_id": "u1", "referal_user_id": null}})"}});
  config.settings = server.Settings();
  config.settings["tutorial_url"] = "";
  StartAsGuest();
  EXPECT_TRUE(Sees("Log in here"));
  CheckLayout("tutorial_login_hint");
  Tap("Log In");
  WaitFor("Or sign up");
  // One hint gives way to the next: the one at the button is gone once the panel shows its own.
  EXPECT_FALSE(Sees("Log in here"));
  CheckLayout("tutorial_sign_up_hint");
  // The hint offers a sign-up, but logging in to an existing account also leads to the welcome.
  LogIn("ann", kPassword);
  AwaitText("Welcome to the team");
  Tap("Continue");
  EXPECT_TRUE(Sees("Welcome, ann"));
  EXPECT_FALSE(Sees("Welcome to the team"));
}

TEST_F(PanelsTest, AStoredRecordThatIsRefusedGreetsNobody) {
  FakeServer server;
  RememberAccount(server, "ann");
  // The login is sound, but the record loaded after it has an empty `UserID`.
  server.Answer(
      {{R"({"success": true, "token": "t", "data": {"_id": "u1", "referal_user_id": null}})"},
       {R"({"success": true, "data": {"game_state": "{\"UserName\": \"ann\", \"UserID\": \"\"}"}})"}});
  Start();
  AwaitText(kReady);
  Tap("Start");
  // Both requests were made, so it was the record that was refused, not the login.
  EXPECT_EQ(server.Requests().size(), 2);
  EXPECT_FALSE(Sees("Welcome, ann"));
  EXPECT_TRUE(CanTap("Log In"));
  Tap("Settings");
  WaitFor("Settings");
  EXPECT_FALSE(Sees("Log Out"));
}

TEST_F(PanelsTest, ALoginThatFailsAtTheStartSaysSo) {
  FakeServer server;
  RememberAccount(server, "hank");

  // A null `reply` stands for a game without a server address.
  const struct {
    const char* reply;
    const char* told;
  } cases[] = {
      {R"({"success": false, "message": "Wrong username or password"})", "Wrong username or password"},
      {nullptr, ServerManager::kUnreachable}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.told);
    if (test.reply) {
      server.Answer({{test.reply}});
    } else {
      config.settings["server"] = "";
    }
    Start();
    AwaitText(kReady);
    // The notice adds the full stop: "Could not log in as hank: Wrong username or password."
    EXPECT_TRUE(Sees(fmt::format("Could not log in as hank: {}.", test.told)));
    EXPECT_TRUE(Sees("You play as the guest"));
    if (test.reply) Shot("start_login_refused");
    Tap("Start");
    // The failed login does not hold the player at the start, and he can try again by hand.
    EXPECT_TRUE(CanTap("Log In"));
  }
}

TEST_F(PanelsTest, AGuestStartsWithNoServer) {
  Start();
  EXPECT_FALSE(CanTap("Start"));
  CheckLayout("start_loading");
  EXPECT_TRUE(Sees("Loading..."));
  WaitFor(kReady);
  Shot("start_ready");
  // A hand fades in by the prompt if the player has not touched the screen soon after it is ready.
  const Image& hand = *FindObject("TouchHint")->Get<Image>();
  EXPECT_EQ(hand.color.a, 0);
  // About 2.4 seconds after the prompt the hand is still invisible; at about 5.6 it is fully
  // opaque.
  Step(2.4);
  EXPECT_EQ(hand.color.a, 0);
  Step(3.2);
  EXPECT_EQ(hand.color.a, 1);
  Tap("Start");
  Tap("Continue");
  // Forced on, so that the login fails for want of a server and not of a network, whatever the
  // machine has.
  Service<Network>().forced_reachability = true;
  Tap("Log In");
  LogIn("ann", kPassword);
  WaitFor(ServerManager::kUnreachable);
  Shot("login_refused");
  // Nothing is tapped after this: the open panel notices by itself that the network has gone.
  Service<Network>().forced_reachability = false;
  WaitFor(" Please Check network Connection");
  Tap("Close");
  WaitForControl("Settings");
}

TEST_F(PanelsTest, ADamagedGuestIdLeadsToANewGuestAndCostsNoOtherKey) {
  Start();
  WaitFor(kReady);
  // The id names the key that holds the guest's record, and here it names the key of the
  // remembered login. A start that took it at its word could overwrite `ann` with a guest.
  Prefs().SetString("GuestID", "RegesterdUserName");
  Prefs().SetString("RegesterdUserName", "ann");
  ASSERT_TRUE(Prefs().Flush());
  Start();
  WaitFor(kReady);
  EXPECT_EQ(Prefs().GetString("RegesterdUserName"), "ann");
  EXPECT_EQ(Prefs().GetString("GuestID"), "Guest");
}

TEST_F(PanelsTest, ALoginAndAResetSendTheNameWithoutTheBlanksAroundIt) {
  FakeServer server;
  config.settings = server.Settings();
  config.settings["tutorial_url"] = "";
  StartAsGuest();
  // In the order of the requests: the reset, the login and the load, whose empty record leaves the
  // typed name in place.
  server.Answer({{R"({"success": true, "message": "Sent"})"},
                 {R"({"success": true, "token": "t", "data": {"_id": "u1", "referal_user_id": ""}})"},
                 {R"({"success": true, "data": {"game_state": ""}})"}});
  Tap("Log In");
  Tap("Forgot password?");
  // The blanks here and in the login include U+00A0 and U+2003, so trimming plain spaces alone
  // would not do.
  TypeInto("Email address", "\u00A0hank@example.com ");
  Tap("Submit");
  AwaitText("Password sent to your email Address");
  Tap("Back to Log In");
  LogIn(" \u2003hank\u00A0 ", kPassword);
  AwaitServer([&] { return server.Requests().size() >= 3; });
  EXPECT_EQ(server.Requests().at(0).body, "email=hank%40example.com");
  EXPECT_EQ(server.Requests().at(1).body, "username=hank&password=Spiral-42x");
  WaitFor("Welcome, hank");
  EXPECT_EQ(ServerManager::Instance().PlayerData.UserName, "hank");
  EXPECT_EQ(Prefs().GetString("RegesterdUserName"), "hank");

  // Blanks alone are no name.
  Tap("Continue");
  LogOut();
  Tap("Log In");
  LogIn("\u00A0 ", kPassword);
  WaitFor("Username is empty");
}

TEST_F(PanelsTest, SignUpSendsNothingUntilAllIsWellAndOutlivesASilentServer) {
  FakeServer server;
  server.Answer({{.manner = FakeServer::Manner::Silent}});
  config.settings = server.Settings();
  config.settings["tutorial_url"] = "";  // Or the menu would ask this server for its video.
  StartAsGuest();
  Tap("Log In");
  Tap("Create an account");
  // Each step submits first, reads the complaint about the form as the step before left it, and
  // then types the remedy. The name is complained of twice, since blanks alone leave it empty; the
  // short `Abc1` is told of only once the address is in order.
  const std::array<const char*, 3> steps[] = {
      {"Full name", " \u00A0 ", "NAME FIELD IS EMPTY!"},
      {"Full name", " Ann\u3000", "NAME FIELD IS EMPTY!"},
      {"Username", "\u00A0ann ", "USERNAME FIELD IS EMPTY!"},
      {"Password", "Abc1", "PASSWORD FIELD IS EMPTY!"},
      {"Email address", "ann@", "EMAIL ADDRESS FIELD IS EMPTY!"},
      {"Email address", "  a@b.cc\u2003", "THERE WAS A PROBLEM WITH THE EMAIL ADDRESS!"},
      {"Password", kPassword, "PASSWORD ISN'T 8 CHARACTERS LONG!"},
      {"Repeat password", kPassword, "THE PASSWORDS DO NOT MATCH!"}};
  for (const auto& [field, remedy, complaint] : steps) {
    Tap("Submit");
    WaitFor(complaint);
    TypeInto(field, remedy);
  }
  CheckLayout("sign_up");
  EXPECT_THAT(server.Requests(), testing::IsEmpty());

  TypeInto("Referral code (optional)", " R1\u00A0");
  Tap("Submit");
  // The button is dead while the request is under way, so a second tap cannot sign up twice. It
  // comes back when the client gives up waiting.
  EXPECT_FALSE(CanTap("Submit"));
  AwaitText("THE SERVER COULD NOT BE REACHED");
  EXPECT_TRUE(CanTap("Submit"));
  EXPECT_EQ(server.Requests().at(0).body,
            "username=ann&password=Spiral-42x&name=Ann&email=a%40b.cc&referal_code=R1");

  // A server that does not say that the account is active has sent it a link.
  server.Answer({{R"({"success": true, "message": "Account created"})"}});
  // The form still holds what was typed, so a second tap is enough.
  Tap("Submit");
  AwaitText("Please click on the activation link in email!");
}

}  // namespace
}  // namespace tevra
