/*
 * Runs one HTTP request on libcurl's non-blocking multi interface, a slice of work at a time. The
 * constructor sets up the easy handle and adds it to its own multi handle; each IsDone then lets
 * Poll move it on, and Receive gathers the reply from inside that call. The presence of
 * connection_ is the state: while it exists the transfer runs, and Finish drops it, after which
 * the results no longer change.
 */
#include "platform/net/transfer.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>

#include "platform/net/address.h"
#include "platform/scene/engine.h"

namespace tevra::platform {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr double kDefaultTimeoutSeconds = 10;
/// A confidential request also ends after this many time-outs in all, however its reply trickles in.
constexpr double kTimeoutsInAll = 2;
constexpr std::size_t kLargestDownload = 256 << 20;
constexpr std::size_t kLargestConfidentialReply = 1 << 20;
constexpr long kMostRedirects = 5;
constexpr long kReceiveBufferBytes = 256 << 10;
/// One round reads a single TLS record, so a fast line needs many rounds a frame.
constexpr std::chrono::milliseconds kWorkPerPoll(2);

// strtod gives 0 where it can read no number, so an empty or wordy setting falls back to the
// default, as does a negative one.
Duration Timeout() {
  const double seconds = std::strtod(Setting("http_timeout").c_str(), nullptr);
  return Duration(seconds > 0 ? seconds : kDefaultTimeoutSeconds);
}

std::string Escape(const std::string& text) {
  const std::unique_ptr<char, void (*)(void*)> escaped(
      curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

// The fields a = "1 2" and b = "&" give a=1%202&b=%26.
std::string Encode(const FieldMap& form) {
  std::string body;
  for (const auto& [name, value] : form)
    body += (body.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
  return body;
}

std::string Describe(CURLcode result) {
  switch (result) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT: return "Cannot reach the server";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE: return "The server is not trusted";
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL: return "No usable server address";
    case CURLE_WRITE_ERROR: return "The reply is too large";
    default: return "The connection broke";
  }
}

}  // namespace

struct Transfer::Connection {
  Connection() = default;
  Connection(const Connection&) = delete;
  // An easy handle must leave its multi handle before either is cleaned up. curl only borrows the
  // header list, so that is freed last.
  ~Connection() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    curl_slist_free_all(headers);
  }

  void Aim(const HttpRequest& request) {
    const bool secure = request.confidential || request.url.starts_with("https:");
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // curl refuses a confidential request to an http address as an unsupported protocol. An
    // address that starts with "https:" cannot be redirected down to http either.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, secure ? "https" : "http,https");
    // A redirect that is not followed counts as a whole reply, so a 302 ends as "HTTP error 302".
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.confidential ? 0L : 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Cancelling does not wait for a name look-up.
    if (IsLoopback(request.url)) curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // The system's folder of certificates is read as needed; parsing its one big file would cost several
    // frames.
    char* system_folder = nullptr;
    curl_easy_getinfo(easy, CURLINFO_CAPATH, &system_folder);
    const std::string ca_file = Setting("ca_file");
    if (system_folder || !ca_file.empty()) {
      // Null leaves only the folder in use. With neither a folder nor a ca_file, curl's default
      // stays as it is.
      curl_easy_setopt(easy, CURLOPT_CAINFO, ca_file.empty() ? nullptr : ca_file.c_str());
    }
  }

  void Fill(const HttpRequest& request) {
    // Encode's result is a temporary, so curl has to copy it. An empty form still makes a POST.
    if (request.form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, Encode(*request.form).c_str());
    for (const auto& [name, value] : request.headers) {
      std::string line = fmt::format("{}: {}", name, value);
      // A line break inside a value would otherwise start a header of its own.
      std::erase_if(line, [](char letter) { return letter == '\r' || letter == '\n'; });
      headers = curl_slist_append(headers, line.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& self = *static_cast<Connection*>(target);
    const std::size_t limit = self.confidential ? kLargestConfidentialReply : kLargestDownload;
    // Taking fewer bytes than offered makes curl abort with a write error, which Describe words as
    // a reply too large. A reply of exactly the limit still passes.
    if (self.received.size() + count > limit) return 0;
    self.received.append(bytes, count);
    // Only body bytes count, so the name look-up, connecting and the wait for the first byte share
    // one time-out.
    self.last_progress = Clock::now();
    return count;
  }

  /// The result, once there is one.
  std::optional<CURLcode> Poll() {
    const auto enough = Clock::now() + kWorkPerPoll;
    int running = 0;
    std::size_t before = 0;
    // Goes on only while a round brings in bytes: a quiet line ends the loop at once, a busy one
    // when the time is spent.
    do {
      before = received.size();
      curl_multi_perform(multi, &running);
    } while (running > 0 && received.size() > before && Clock::now() < enough);
    if (running > 0) return std::nullopt;
    const CURLMsg* news = curl_multi_info_read(multi, &running);
    return news ? news->data.result : CURLE_FAILED_INIT;
  }

  bool TimedOut() const {
    const auto now = Clock::now();
    return now - last_progress > timeout || (confidential && now - start > timeout * kTimeoutsInAll);
  }

  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  curl_slist* headers = nullptr;
  bool confidential = false;
  std::string received;
  Duration timeout = Timeout();
  // Must stay declared before last_progress, which is initialised from it.
  Clock::time_point start = Clock::now();
  Clock::time_point last_progress = start;
};

Transfer::Transfer(const HttpRequest& request) : connection_(std::make_unique<Connection>()) {
  connection_->confidential = request.confidential;
  connection_->Aim(request);
  connection_->Fill(request);
  curl_multi_add_handle(connection_->multi, connection_->easy);
}

Transfer::~Transfer() = default;

bool Transfer::IsDone() {
  if (!connection_) return true;
  const std::optional<CURLcode> result = connection_->Poll();
  if (!result) {
    // Poll has run first, so bytes that came in during a long frame reset the clock before it is
    // judged.
    if (connection_->TimedOut()) Finish("The server does not answer");
  } else if (*result != CURLE_OK) {
    Finish(Describe(*result));
  } else {
    long status = 0;
    curl_easy_getinfo(connection_->easy, CURLINFO_RESPONSE_CODE, &status);
    status_ = static_cast<int>(status);
    // Taken before Finish, which destroys the connection. An HTTP error keeps its body too.
    body_ = std::move(connection_->received);
    Finish(status_ / 100 == 2 ? "" : fmt::format("HTTP error {}", status_));
  }
  return !connection_;
}

float Transfer::Progress() const {
  if (!connection_) return Failed() ? 0.0f : 1.0f;
  curl_off_t total = 0;
  curl_easy_getinfo(connection_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  // The length is not above 0 until curl knows it, and progress stays 0 until then; 512 of 2048
  // bytes give 0.25.
  return total > 0
             ? std::min(1.0f, static_cast<float>(connection_->received.size()) / static_cast<float>(total))
             : 0;
}

void Transfer::Finish(std::string error) {
  error_ = std::move(error);
  connection_.reset();
}

}  // namespace tevra::platform
