/*
 * Runs transfers against a fake server that is told which replies to give, and compares the body
 * or the error text with what is expected. The fixture puts the server's settings into the
 * engine's configuration and restarts the engine, so that the server is trusted when a test
 * begins. Tests set the replies first, then await the transfer, and may then look at the requests
 * that the server recorded.
 */
#include "support/engine_test.h"
#include "support/fake_server.h"
#include "support/test_server.h"

namespace tevra {
namespace {

using Manner = FakeServer::Manner;

class TransferTest : public EngineTest {
 protected:
  TransferTest() {
    config.settings = server.Settings();
    Restart();
  }

  /// The error, or else the body.
  static std::string Outcome(const HttpRequest& request) {
    Transfer transfer(request);
    Await(transfer);
    // A transfer that got no status must not hand out a body either.
    EXPECT_TRUE(transfer.Status() != 0 || transfer.Body().empty());
    return transfer.Failed() ? transfer.Error() : transfer.Body();
  }

  FakeServer server;
};

TEST_F(TransferTest, SendsFormsInOrderAndReadsTheReplyOfAnyStatus) {
  server.Answer({{"refused", 401}});
  Transfer transfer(
      {server.address() + "/x", FieldMap{{"b", "é &="}, {"a", ""}}, {{"Authorization", "t\r\nX: 1"}}});
  Await(transfer);
  EXPECT_EQ(transfer.Body(), "refused");
  EXPECT_EQ(transfer.Error(), "HTTP error 401");
  // Fields keep the order given, b before a, and an empty value still sends its name and "=".
  EXPECT_EQ(server.Requests().at(0).body, "b=%C3%A9%20%26%3D&a=");
  // The line break is dropped from the header value, so the rest cannot become a header of its
  // own.
  EXPECT_EQ(server.Requests().at(0).authorization, "tX: 1");
}

TEST_F(TransferTest, ASecretGoesOnlyToTheTrustedServerItWasMeantFor) {
  const FakeServer stranger;
  const FakeServer plain(FakeServer::Scheme::Http);
  EXPECT_EQ(Outcome({stranger.address()}), "The server is not trusted");
  EXPECT_EQ(Outcome({.url = plain.address(), .confidential = true}), "No usable server address");
  EXPECT_EQ(Outcome({"file:///etc/passwd"}), "No usable server address");

  server.Answer({{.status = 307, .location = plain.address()}});
  // The confidential transfer stops at the redirect itself. The ordinary one goes on to the new
  // address, which is refused before a request reaches that server.
  EXPECT_EQ(Outcome({.url = server.address(), .confidential = true}), "HTTP error 307");
  EXPECT_EQ(Outcome({server.address()}), "No usable server address");
  EXPECT_THAT(stranger.Requests(), testing::IsEmpty());
  EXPECT_THAT(plain.Requests(), testing::IsEmpty());

  server.Answer({{.status = 302, .location = "/moved"}, {"file"}});
  EXPECT_EQ(Outcome({server.address()}), "file");
}

TEST_F(TransferTest, EveryMisbehaviourEndsInAnError) {
  // The trickling reply of 1000 bytes fails here, in a confidential transfer, although its bytes
  // keep coming; the 45 bytes of the ordinary transfer in the next test may finish.
  const std::pair<FakeServer::Reply, const char*> cases[] = {
      {{.manner = Manner::Silent}, "The server does not answer"},
      {{.body = std::string(1000, 'x'), .manner = Manner::Trickling}, "The server does not answer"},
      {{.body = "half of it", .manner = Manner::CutShort}, "The connection broke"},
      {{.body = std::string(2 << 20, 'x')}, "The reply is too large"}};
  for (const auto& [reply, error] : cases) {
    server.Answer({reply});
    EXPECT_EQ(Outcome({.url = server.address(), .confidential = true}), error);
  }
  EXPECT_EQ(Outcome({"https://127.0.0.1:1"}), "Cannot reach the server");
}

TEST_F(TransferTest, ASlowDownloadGoesOnWhileItMakesProgress) {
  server.Answer({{.body = std::string(45, 'x'), .manner = Manner::Trickling}});
  Transfer transfer(server.address());
  std::set<float> readings;
  // The loop runs no engine frames, so the transfer has to advance by itself. The set keeps
  // distinct readings; more than five show that progress moves in steps.
  for (; !transfer.IsDone(); usleep(5000)) readings.insert(transfer.Progress());
  EXPECT_EQ(transfer.Body().size(), 45u);
  EXPECT_GT(readings.size(), 5u);
  EXPECT_EQ(transfer.Progress(), 1);
}

}  // namespace
}  // namespace tevra
