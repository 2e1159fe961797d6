/*
 * Runs a real HTTP or HTTPS server on a thread of its own, with a certificate made on the spot.
 * Each request is recorded and answered with the front of a queue of replies, and a mutex guards
 * both lists, since the test changes and reads them while the server's threads handle requests.
 */
#include "support/fake_server.h"

#include <httplib.h>

#include "certificate.h"
#include "support/temp_dir.h"

namespace tevra {
namespace {

constexpr std::chrono::milliseconds kTrickleStep(50);

void Send(const FakeServer::Reply& reply, httplib::Response& response) {
  using Manner = FakeServer::Manner;
  response.status = reply.status;
  if (!reply.location.empty()) response.set_header("Location", reply.location);
  if (reply.manner == Manner::Prompt) return response.set_content(reply.body, "application/octet-stream");
  // Holds a copy of the reply, because it runs after the handler has returned and dropped the
  // original from the queue.
  const auto provide = [reply](std::size_t offset, std::size_t, httplib::DataSink& sink) {
    // The first call sends half the body and the next one fails, so the connection ends short of
    // the announced length.
    if (reply.manner == Manner::CutShort)
      return offset == 0 && sink.write(reply.body.data(), reply.body.size() / 2);
    std::this_thread::sleep_for(kTrickleStep);
    // Silent claims success without writing, so it is called again and again. Trickling sends a
    // byte per step: 100 bytes take five seconds.
    return reply.manner == Manner::Silent || sink.write(reply.body.data() + offset, 1);
  };
  // At least one byte is announced, so that a client has something to wait for even when the body
  // is empty.
  response.set_content_provider(std::max<std::size_t>(reply.body.size(), 1), "application/octet-stream",
                                provide);
}

}  // namespace

struct FakeServer::State {
  TempDir folder;
  std::unique_ptr<httplib::Server> http;
  std::thread thread;
  std::mutex mutex;
  // One default reply, an empty 200, so there is a front before the first Answer.
  std::vector<Reply> replies{1};
  std::vector<Request> requests;
};

FakeServer::FakeServer(Scheme scheme) : state_(std::make_unique<State>()) {
  const auto cert = state_->folder.path() / "cert.pem";
  const auto key = state_->folder.path() / "key.pem";
  server::MakeCertificate("localhost", cert, key);
  auto& http = state_->http;
  http = scheme == Scheme::Https ? std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str())
                                 : std::make_unique<httplib::Server>();
  const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(state_->mutex);
    state_->requests.push_back({request.path, request.body, request.get_header_value("Authorization")});
    Send(state_->replies.front(), response);
    // The last reply stays: after a and b, further requests get b.
    if (state_->replies.size() > 1) state_->replies.erase(state_->replies.begin());
  };
  http->Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1).set_tcp_nodelay(true);
  address_ = fmt::format("{}://127.0.0.1:{}", scheme == Scheme::Https ? "https" : "http",
                         http->bind_to_any_port("127.0.0.1"));
  state_->thread = std::thread([&http] { http->listen_after_bind(); });
  while (!http->is_running()) std::this_thread::yield();
}

FakeServer::~FakeServer() {
  // Must come before the join, as the thread returns only once listening stops.
  state_->http->stop();
  state_->thread.join();
}

// Needs at least one reply, since the handler takes the front without looking.
void FakeServer::Answer(std::vector<Reply> replies) {
  const std::lock_guard lock(state_->mutex);
  state_->replies = std::move(replies);
}

std::vector<FakeServer::Request> FakeServer::Requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

decltype(EngineConfig::settings) FakeServer::Settings() const {
  return {{"server", address_},
          {"ca_file", state_->folder.path() / "cert.pem"},
          {"keyring", "off"},
          {"http_timeout", "1"}};
}

}  // namespace tevra
