/*
 * Runs the account store in-process, with no HTTP in between. Each test gets its own data folder
 * and a clock that stands still until the test adds seconds to it, so waits and expiries take no
 * real time. Requests go through a helper that turns a refusal into its status number, with 0 for
 * success. Mail is read back from the outbox folder, or from a one-shot SMTP listener when the
 * test sets up a relay.
 */
#include "accounts.h"

#include <netinet/in.h>

#include <future>

#include "platform/storage/files.h"
#include "support/test_server.h"

namespace tevra::server {
namespace {

// In seconds, the unit of the clock that the fixture hands to the store.
constexpr std::int64_t kDay = 24 * 60 * 60;
const Application kAnn{"ann", "Secret123", "Ann Lee", "ann@example.com"};

/// The status of the refusal, or 0.
int Refused(const std::function<void()>& request) {
  // Only a Refusal becomes a number. Another exception goes on to the test, which fails or expects
  // it by type.
  try {
    request();
    return 0;
  } catch (const Refusal& refusal) {
    return refusal.status;
  }
}

// The text between the label and the end of its line, so "password: abc\r\n" gives "abc" for the
// label "password: ". A label that is not in the mail makes substr throw, which fails the test
// instead of yielding a wrong value.
std::string After(const std::string& label, const std::string& mail) {
  const std::string rest = mail.substr(mail.find(label)).substr(label.size());
  return rest.substr(0, rest.find('\r'));
}

/// Takes one mail over SMTP.
class Relay {
 public:
  Relay() {
    // The port is left at zero, so the system picks a free one and getsockname reads it back.
    // Listening starts before the thread does, so a client may connect as soon as the constructor
    // is done.
    sockaddr_in at{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof at;
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&at), size), 0);
    listen(listener_, 1);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&at), &size);
    address = fmt::format("smtp://127.0.0.1:{}", ntohs(at.sin_port));
    transcript = std::async(std::launch::async, [this] { return Converse(); });
  }
  ~Relay() {
    // Wakes an accept that is still waiting. The future of std::async waits for its task when
    // destroyed, so a test in which nobody connected would otherwise hang here.
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
  }

  std::string address;
  std::future<std::string> transcript;

 private:
  std::string Converse() const {
    const int peer = accept(listener_, nullptr, nullptr);
    std::string heard;
    // Each pair is the code to send and the ending of what the client says next: after 220 comes
    // its greeting, after the 250s the sender, the recipient and DATA, after 354 the whole mail up
    // to the lone dot, and after the last 250 its goodbye.
    const std::pair<const char*, const char*> script[] = {{"220", "\r\n"},      {"250", "\r\n"},
                                                          {"250", "\r\n"},      {"250", "\r\n"},
                                                          {"354", "\r\n.\r\n"}, {"250", "\r\n"}};
    for (const auto& [code, end] : script) {
      dprintf(peer, "%s ok\r\n", code);
      // Reads byte by byte, so nothing of the next command is taken early. It also stops when the
      // client hangs up.
      for (char letter = 0; read(peer, &letter, 1) == 1 && !(heard += letter).ends_with(end);) {
      }
    }
    close(peer);
    return heard;
  }

  int listener_ = socket(AF_INET, SOCK_STREAM, 0);
};

class AccountsTest : public testing::Test {
 protected:
  // A further store on the same folder sees the same accounts, which lets a test sign up through a
  // relay and log in through the plain store. The clock is read through this fixture, so a change
  // of now reaches every store at once.
  Accounts Open(const std::string& smtp = "") {
    return Accounts({.data_dir = folder.path(), .smtp = smtp}, [this] { return now; });
  }
  int Try(const std::string& password, const std::string& peer = "home", const std::string& name = "ann") {
    return Refused([&] { accounts.LogIn({.username = name, .password = password}, peer); });
  }
  std::vector<std::filesystem::path> Outbox() const { return ListFiles(folder.path() / "outbox", "*.eml"); }

  TempDir folder;
  std::int64_t now = 1000 * kDay;
  Accounts accounts = Open();
};

TEST_F(AccountsTest, RefusesTakenAndMalformedApplications) {
  accounts.SignUp(kAnn);
  const std::pair<Application, int> cases[] = {
      {{"ANN", "Secret123", "Bo", "bo@example.com"}, 409},
      {{"bo", "Secret123", "Bo", "Ann@Example.com"}, 409},
      {{"", "Secret123", "Bo", "bo@example.com"}, 400},
      {{"bo@example.com", "Secret123", "Bo", "bo@example.com"}, 400},
      {{"b\xFF", "Secret123", "Bo", "bo@example.com"}, 400},
      {{"bo", "short", "Bo", "bo@example.com"}, 400},
      {{"bo", "Secret123", "Bo", "bo@example.com\r\nBcc: all@example.com"}, 400},
      {{"bo", "Secret123", "Bo", "bo@example.com", "nobody's"}, 400},
      {{" ann\t", "Secret123", "Bo", "bo@example.com"}, 409},
      {{"   ", "Secret123", "Bo", "bo@example.com"}, 400},
      {{"bo", "Secret123", " \t ", "bo@example.com"}, 400},
      {{"'); DROP TABLE users;--", "Secret123", "Bo", "bo@example.com", "  "}, 0},
      {{"\u00A0ann\u3000", "Secret123", "Bo", "bo@example.com"}, 409},
      {{"\u00A0\u2003\u3000", "Secret123", "Bo", "bo@example.com"}, 400},
      {{"bo", "Secret123", "\u00A0", "bo@example.com"}, 400},
      {{"  cy\u00A0", "Secret123", " Cy\u2007", "\u202F cy@example.com\n"}, 0}};
  for (const auto& each : cases) {
    EXPECT_EQ(Refused([&] { accounts.SignUp(each.first); }), each.second) << each.first.username;
  }
  const User ann = accounts.LogIn({.email = kAnn.email, .password = kAnn.password}, "home").user;
  accounts.SignUp({"di", "Secret123", "Di", "di@example.com", ann.referral_code});
  EXPECT_EQ(accounts.LogIn({"di", "", "Secret123"}, "home").user.referred_by, ann.id);

  // Signed up with Unicode spaces around each field: they are trimmed both when stored and when
  // logging in, and case does not matter.
  const User cy = accounts.LogIn({" CY\u00A0", "", "Secret123"}, "home").user;
  EXPECT_EQ(cy.username, "cy");
  EXPECT_EQ(cy.name, "Cy");
  EXPECT_EQ(accounts.LogIn({.email = "cy@example.com\u3000", .password = "Secret123"}, "home").user.email,
            "cy@example.com");
}

TEST_F(AccountsTest, GuessingIsSlowedWithoutLockingTheOwnerOut) {
  accounts.SignUp(kAnn);
  for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(Try("guess", "stranger"), 401);
  // Five failures are let through, then even the right password has to wait, but only from the
  // peer that guessed.
  EXPECT_EQ(Try(kAnn.password, "stranger"), 429);
  EXPECT_EQ(Try(kAnn.password), 0);
  now += 4;
  EXPECT_EQ(Try("guess", "stranger"), 401);
  // The wait grows: four seconds were enough after the fifth failure and are not after the sixth.
  now += 4;
  EXPECT_EQ(Try("guess", "stranger"), 429);
}

TEST_F(AccountsTest, NamesThatNobodyHasAreSlowedOneByOne) {
  accounts.SignUp(kAnn);
  // Seven names with one failure each, more than the five that slow a single name, so unknown
  // names cannot be sharing one count.
  for (int player = 0; player < 7; ++player) {
    EXPECT_EQ(Try("Secret123", "school", fmt::format("anne{}", player)), 401) << player;
  }
  for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(Try("Secret123", "school", "bob"), 401);
  // Trimming and case folding come before the counting, so another spelling does not start a fresh
  // count.
  EXPECT_EQ(Try("Secret123", "school", " BOB "), 429);
  EXPECT_EQ(Try("Secret123", "school", "bobby"), 401);
  EXPECT_EQ(Try(kAnn.password, "school"), 0);
  EXPECT_EQ(Try("Secret123", "home", "bob"), 401);
}

TEST_F(AccountsTest, AnAddressThatFailsTooOftenWaitsWhateverTheNames) {
  accounts.SignUp(kAnn);
  const auto reset = [&](const std::string& email, const std::string& peer) {
    return Refused([&] { accounts.ResetPassword(email, peer); });
  };
  // Each name and address is tried once, so the later 429 can only come from a count kept for the
  // peer.
  for (int name = 0; name < 30; ++name) {
    EXPECT_EQ(Try("Secret123", "crawler", fmt::format("user{}", name)), 401) << name;
    EXPECT_EQ(reset(fmt::format("user{}@example.com", name), "crawler"), 404) << name;
  }
  EXPECT_EQ(Try("Secret123", "crawler", "user30"), 429);
  EXPECT_EQ(reset("user30@example.com", "crawler"), 429);
  // Neither the owner elsewhere nor another address is held up.
  EXPECT_EQ(Try(kAnn.password), 0);
  EXPECT_EQ(Try("Secret123", "school", "user30"), 401);
  EXPECT_EQ(reset(kAnn.email, "school"), 0);
  // Logging in is no way around it, and it passes with time.
  EXPECT_EQ(Try(kAnn.password, "crawler"), 429);
  now += 10 * 60;
  EXPECT_EQ(Try(kAnn.password, "crawler"), 0);
  EXPECT_EQ(Try("Secret123", "crawler", "user31"), 401);
}

TEST_F(AccountsTest, AnUnknownNameTakesAsLongToRefuseAsAWrongPassword) {
  accounts.SignUp(kAnn);
  const auto timed = [&](const std::string& name) {
    std::vector<double> seconds;
    for (int round = 0; round < 3; ++round) {
      const auto start = std::chrono::steady_clock::now();
      // A peer per round keeps the failures from adding up to a wait, which would be answered
      // without checking the password.
      EXPECT_EQ(Try("Wrong-123", fmt::format("peer{}", round), name), 401);
      seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(seconds);
    // The median, so one slow or fast round does not decide. If a known name takes 50 ms, an
    // unknown one must take more than 30 ms.
    return seconds[1];
  };
  const double known = timed("ann");
  const double unknown = timed("nobody");
  EXPECT_GT(unknown, known * 0.6) << unknown << " s against " << known << " s";
}

TEST_F(AccountsTest, TemporaryPasswordsAndTokensExpire) {
  accounts.SignUp(kAnn);
  const std::string token = accounts.LogIn({"ann", "", kAnn.password}, "home").token;
  accounts.ResetPassword(kAnn.email, "stranger");
  accounts.ResetPassword(kAnn.email, "stranger");
  ASSERT_EQ(Outbox().size(), 1);  // The newer password only.
  const std::string temporary = After("password: ", ReadFile(Outbox().back()));
  EXPECT_EQ(Try(temporary), 0);
  // Logging in with the mailed password removes the mail that holds it.
  EXPECT_THAT(Outbox(), testing::IsEmpty());
  // The reset leaves the old password working, so a stranger who asks for one cannot shut the
  // owner out.
  EXPECT_EQ(Try(kAnn.password), 0);
  accounts.ResetPassword(kAnn.email, "stranger");
  now += kDay;
  EXPECT_EQ(Try(temporary), 401);
  EXPECT_THAT(Outbox(), testing::IsEmpty());
  EXPECT_EQ(Try(kAnn.password), 0);
  // The token is one day old here and 31 days old at the next check, which refuses it.
  EXPECT_EQ(accounts.Authorize(token).username, "ann");
  now += 30 * kDay;
  EXPECT_EQ(Refused([&] { accounts.Authorize(token); }), 401);
}

TEST_F(AccountsTest, AnAccountThatIsActiveAtOnceIsMailedNoLink) {
  EXPECT_TRUE(accounts.SignUp(kAnn));
  EXPECT_THAT(Outbox(), testing::IsEmpty());
  EXPECT_EQ(Try(kAnn.password), 0);
  // An empty code must match no account, not even one that has no link pending.
  EXPECT_EQ(Refused([&] { accounts.Activate(""); }), 404);
}

TEST_F(AccountsTest, WithARelayAnAccountNeedsItsLink) {
  // Nothing is expected to listen on that port. The same application succeeds just below, so a
  // sign-up whose mail fails must leave no account behind.
  EXPECT_THROW(Open("smtp://127.0.0.1:1").SignUp(kAnn), std::runtime_error);
  Relay relay;
  EXPECT_FALSE(Open(relay.address).SignUp(kAnn));
  // Waits until the whole SMTP conversation is over.
  const std::string mail = relay.transcript.get();
  EXPECT_THAT(mail, testing::HasSubstr("RCPT TO:<ann@example.com>"));
  EXPECT_EQ(Try(kAnn.password), 401);
  EXPECT_EQ(Refused([&] { accounts.Activate(""); }), 404);
  const std::string code = After("/api/activate?code=", mail);
  accounts.Activate(code);
  EXPECT_EQ(Try(kAnn.password), 0);
  // A link works once.
  EXPECT_EQ(Refused([&] { accounts.Activate(code); }), 404);
}

}  // namespace
}  // namespace tevra::server
