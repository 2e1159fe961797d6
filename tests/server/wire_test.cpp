/*
 * Tests the running server from outside: each test starts one on its own folders, speaks to it
 * through an HTTP client that trusts its certificate, and looks into the files it leaves on disk.
 * The helpers give back the parsed JSON reply, whose "success" field tells whether a request was
 * accepted. Between them the tests cover who can read a record, what is kept on disk, odd
 * requests, the static folder and sudden death.
 */
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "platform/storage/files.h"
#include "support/test_server.h"

namespace tevra {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using testing::HasSubstr;
using testing::Not;

constexpr char kPassword[] = "Secret123";
constexpr char kRecordPath[] = "/api/auth/gamesettings";
constexpr char kForm[] = "application/x-www-form-urlencoded";

class WireTest : public testing::Test {
 protected:
  WireTest() {
    // Writing to a connection that the server has closed, as after a kill, would otherwise end the
    // whole test process.
    std::signal(SIGPIPE, SIG_IGN);
    client.set_ca_cert_path((server.data_dir() / "cert.pem").c_str());
    // Paths must go out as written. Encoding them again would turn %2e into %252e and test
    // something else.
    client.set_url_encode(false);
    client.set_read_timeout(std::chrono::seconds(30));
  }

  // No reply at all becomes JSON null, whose "success" is not true, so callers need no separate
  // check for a lost connection.
  static Json Reply(const httplib::Result& result) { return result ? Json::parse(result->body) : Json(); }
  static bool Served(const httplib::Result& result) { return result && result->status / 100 == 2; }

  Json SignUp(const std::string& name) {
    return Reply(client.Post(
        "/api/signup",
        httplib::Params{
            {"username", name}, {"password", kPassword}, {"name", name}, {"email", name + "@example.com"}}));
  }
  Json LogIn(const std::string& name) {
    return Reply(client.Post("/api/login", httplib::Params{{"username", name}, {"password", kPassword}}));
  }
  Json Save(const std::string& token, const std::string& record) {
    return Reply(
        client.Post(kRecordPath, {{"Authorization", token}}, httplib::Params{{"game_state", record}}));
  }
  Json Load(const std::string& token) { return Reply(client.Get(kRecordPath, {{"Authorization", token}})); }

  // The order matters: the server is started with the folder's path, and the client needs the
  // server's address.
  TempDir served;
  TestServer server{{"--files", served.path()}};
  httplib::Client client{server.address()};
};

TEST_F(WireTest, ATokenReachesOnlyItsOwnRecordAndNoSecretIsKeptOrSent) {
  SignUp("ann");
  SignUp("bo");
  const Json login = LogIn("ann");
  const std::string token = login.at("token");
  EXPECT_EQ(Save(token, Json{{"UserName", "ann"}, {"Token", token}}.dump())["success"], true);
  // The record was sent with the token inside and comes back with that field emptied.
  EXPECT_EQ(Load(token)["data"]["game_state"], R"({"Token":"","UserName":"ann"})");
  EXPECT_EQ(Load(LogIn("bo").at("token"))["data"]["game_state"], "");
  // The last one is Ann's own id, which a login reply shows and which must not pass for a token.
  // The list holds bare pointers, so get_ref is needed: it points into login, which outlives the
  // loop, where a copy would be gone.
  for (const std::string forged :
       {"", "Guest", "' OR 1=1 --", login["data"]["_id"].get_ref<const std::string&>().c_str()}) {
    EXPECT_EQ(Load(forged)["success"], false);
    EXPECT_EQ(Save(forged, "{}")["success"], false);
  }

  const Json reset = Reply(client.Post("/api/forgetpassword", httplib::Params{{"email", "ann@example.com"}}));
  EXPECT_EQ(reset["success"], true);
  // This server has no relay, so its accounts are active at once and no link is mailed.
  EXPECT_FALSE(AnyFileHolds(server.data_dir() / "outbox", "/api/activate?code="));
  for (const std::string& secret : {std::string(kPassword), server.MailedValue("password: ")}) {
    EXPECT_THAT(login.dump() + reset.dump(), Not(HasSubstr(secret)));
    EXPECT_THAT(ReadFile(server.data_dir() / "accounts.db"), Not(HasSubstr(secret)));
  }
  EXPECT_THAT(login.dump(), Not(HasSubstr("argon")));
  // Shows that the hash is on disk, so its absence from the reply above means something.
  EXPECT_TRUE(AnyFileHolds(server.data_dir(), "$argon2id$"));
  EXPECT_FALSE(AnyFileHolds(server.data_dir(), token));
  for (const auto& entry : fs::recursive_directory_iterator(server.data_dir())) {
    if (entry.path().filename() == "cert.pem") continue;
    // No permission bit may be set beyond the owner's: 0600 passes, 0640 leaves 0040 and fails.
    EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << entry.path();
  }
}

TEST_F(WireTest, RefusesOversizedAndMalformedBodiesAndGoesOn) {
  SignUp("ann");
  const std::string token = LogIn("ann").at("token");
  // Well-formed and an object at the top, so only its depth of 500 arrays can be the reason to
  // refuse it.
  const std::string deep = R"({"a":)" + std::string(500, '[') + std::string(500, ']') + "}";
  for (const std::string& record :
       {std::string(), std::string("[1]"), std::string("{\"a\":\"\xFF\"}"), deep}) {
    EXPECT_EQ(Save(token, record)["success"], false);
  }
  const std::string valid = std::string("username=ann&password=") + kPassword;
  // A body without a stated length, which the client sends in chunks.
  const auto chunks = [&](std::size_t, httplib::DataSink& sink) {
    sink.write(valid.data(), valid.size());
    sink.done();
    return true;
  };
  // The padded, chunked, multipart and PUT requests all carry the right login, so size, transfer,
  // type or method must be what is refused. The plain form at the end shows that the login is good
  // and the server still answers.
  EXPECT_FALSE(Served(client.Post("/api/login", valid + "&pad=" + std::string(1 << 20, 'x'), kForm)));
  EXPECT_FALSE(Served(client.Post("/api/login", chunks, kForm)));
  EXPECT_FALSE(Served(client.Post("/api/login", valid, "multipart/form-data")));
  EXPECT_FALSE(Served(client.Post("/api/login", "%&=&%zz=%00%u12&&", kForm)));
  EXPECT_FALSE(Served(client.Put("/api/login", valid, kForm)));
  EXPECT_TRUE(Served(client.Post("/api/login", valid, kForm)));
}

TEST_F(WireTest, ServesItsFolderAndNothingElse) {
  WriteFile(served.path() / "contact/index.html", "page");
  fs::create_symlink(server.data_dir() / "key.pem", served.path() / "link");
  const std::string key = server.data_dir() / "key.pem";
  // Starts with "..", which the third path below replaces by its escaped form.
  const std::string beside = fs::relative(key, served.path());
  for (const std::string& path :
       {"/" + beside, "/contact/../" + beside, "/%2e%2e" + beside.substr(2), "/" + key, std::string("/link"),
        std::string("/contact/index.html%00"), "/" + std::string(7000, 'a')}) {
    EXPECT_FALSE(Served(client.Get(path))) << path;
  }
  std::string many_ranges = "bytes=0-1";
  while (many_ranges.size() < 8000) many_ranges += ",900-999";
  // About a thousand ranges, nearly all past the end of a four-byte page. The reply does not
  // matter, only that the next request is served.
  client.Get("/contact/", {{"Range", many_ranges}});
  const auto page = client.Get("/contact/");
  ASSERT_TRUE(Served(page));
  EXPECT_EQ(page->body, "page");
}

TEST_F(WireTest, AKillLosesNoAcknowledgedAccount) {
  std::vector<std::string> acknowledged;
  for (int round = 0; round < 4; ++round) {
    std::atomic<bool> one_done = false;
    std::thread signing([&] {
      // The flag is set after the first acknowledged name, so each kill comes after at least one.
      // The sign-up that the kill cuts short is not recorded, since it may or may not have been
      // stored.
      for (int number = 0;; ++number, one_done = true) {
        const std::string name = fmt::format("user{}x{}", round, number);
        if (SignUp(name)["success"] != true) break;
        acknowledged.push_back(name);
      }
      // Needed when the very first sign-up fails, or the loop below would spin forever.
      one_done = true;
    });
    while (!one_done) std::this_thread::yield();
    // 0, 35, 70 and 105 ms, so the kills land at different points of the work.
    usleep(round * 35000);
    server.Kill();
    // The thread ends only when a sign-up fails, so the kill has to come first.
    signing.join();
    server.Start();
  }
  EXPECT_GE(acknowledged.size(), 4u);
  for (const std::string& name : acknowledged) EXPECT_EQ(LogIn(name)["success"], true) << name;
}

}  // namespace
}  // namespace tevra
