#include "accounts.h"

#include <netinet/in.h>

#include <future>

#include "platform/storage/files.h"
#include "support/test_server.h"

namespace tevra::server {
namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;
const Application kAnn{"ann", "Secret123", "Ann Lee", "ann@example.com"};

/// The status of the refusal, or 0.
int Refused(const std::function<void()>& request) {
  try {
    request();
    return 0;
  } catch (const Refusal& refusal) {
    return refusal.status;
  }
}

std::string After(const std::string& label, const std::string& mail) {
  const std::string rest = mail.substr(mail.find(label)).substr(label.size());
  return rest.substr(0, rest.find('\r'));
}

/// Takes one mail over SMTP.
class Relay {
 public:
  Relay() {
    sockaddr_in at{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof at;
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&at), size), 0);
    listen(listener_, 1);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&at), &size);
    address = fmt::format("smtp://127.0.0.1:{}", ntohs(at.sin_port));
    transcript = std::async(std::launch::async, [this] { return Converse(); });
  }
  ~Relay() {
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
  }

  std::string address;
  std::future<std::string> transcript;

 private:
  std::string Converse() const {
    const int peer = accept(listener_, nullptr, nullptr);
    std::string heard;
    const std::pair<const char*, const char*> script[] = {{"220", "\r\n"},      {"250", "\r\n"},
                                                          {"250", "\r\n"},      {"250", "\r\n"},
                                                          {"354", "\r\n.\r\n"}, {"250", "\r\n"}};
    for (const auto& [code, end] : script) {
      dprintf(peer, "%s ok\r\n", code);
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
  Accounts Open(const std::string& smtp = "") {
    return Accounts({.data_dir = folder.path(), .smtp = smtp}, [this] { return now; });
  }
  int Try(const std::string& password, const std::string& peer = "home") {
    return Refused([&] { accounts.LogIn({.username = "ann", .password = password}, peer); });
  }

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
      {{"'); DROP TABLE users;--", "Secret123", "Bo", "bo@example.com", "  "}, 0}};
  for (const auto& each : cases) {
    EXPECT_EQ(Refused([&] { accounts.SignUp(each.first); }), each.second) << each.first.username;
  }
  const User ann = accounts.LogIn({.email = kAnn.email, .password = kAnn.password}, "home").user;
  accounts.SignUp({"cy", "Secret123", "Cy", "cy@example.com", ann.referral_code});
  EXPECT_EQ(accounts.LogIn({"cy", "", "Secret123"}, "home").user.referred_by, ann.id);
}

TEST_F(AccountsTest, GuessingIsSlowedWithoutLockingTheOwnerOut) {
  accounts.SignUp(kAnn);
  for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(Try("guess", "stranger"), 401);
  EXPECT_EQ(Try(kAnn.password, "stranger"), 429);
  EXPECT_EQ(Try(kAnn.password), 0);
  now += 4;
  EXPECT_EQ(Try("guess", "stranger"), 401);
  now += 4;
  EXPECT_EQ(Try("guess", "stranger"), 429);
}

TEST_F(AccountsTest, TemporaryPasswordsAndTokensExpire) {
  accounts.SignUp(kAnn);
  const std::string token = accounts.LogIn({"ann", "", kAnn.password}, "home").token;
  accounts.ResetPassword(kAnn.email, "stranger");
  const std::string temporary =
      After("password: ", ReadFile(ListFiles(folder.path() / "outbox", "*.eml").back()));
  EXPECT_EQ(Try(temporary), 0);
  EXPECT_EQ(Try(kAnn.password), 0);
  now += kDay;
  EXPECT_EQ(Try(temporary), 401);
  EXPECT_EQ(Try(kAnn.password), 0);
  EXPECT_EQ(accounts.Authorize(token).username, "ann");
  now += 30 * kDay;
  EXPECT_EQ(Refused([&] { accounts.Authorize(token); }), 401);
}

TEST_F(AccountsTest, WithARelayAnAccountNeedsItsLink) {
  EXPECT_THROW(Open("smtp://127.0.0.1:1").SignUp(kAnn), std::runtime_error);
  Relay relay;
  Open(relay.address).SignUp(kAnn);
  const std::string mail = relay.transcript.get();
  EXPECT_THAT(mail, testing::HasSubstr("RCPT TO:<ann@example.com>"));
  EXPECT_EQ(Try(kAnn.password), 401);
  EXPECT_EQ(Refused([&] { accounts.Activate(""); }), 404);
  accounts.Activate(After("/api/activate?code=", mail));
  EXPECT_EQ(Try(kAnn.password), 0);
}

}  // namespace
}  // namespace tevra::server
