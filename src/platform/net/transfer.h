#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tevra::platform {

/// Names and values, in the order in which they are sent.
using FieldMap = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string url;
  /// With a form the request is a POST, without one a GET.
  std::optional<FieldMap> form;
  FieldMap headers;
  /// For a request that carries a secret: it goes only over HTTPS and follows no redirect. Its reply must be
  /// small and must come soon.
  bool confidential = false;
};

/// One HTTP(S) request with its whole reply. It never waits: ask IsDone once a frame.
///
///   Transfer download(url);
///   while (!download.IsDone()) co_await NextFrame();
///
/// Certificates are always verified, against the system's and the one in the setting "ca_file". A transfer
/// fails when nothing moves for "http_timeout" seconds of the wall clock. Destroying it cancels it.
class Transfer {
 public:
  explicit Transfer(const HttpRequest& request);
  explicit Transfer(std::string url) : Transfer(HttpRequest{.url = std::move(url)}) {}
  Transfer(const Transfer&) = delete;
  ~Transfer();

  /// Moves the transfer on.
  bool IsDone();
  /// From 0 to 1.
  float Progress() const;

  /// No whole reply, or one whose status is not a success.
  bool Failed() const { return !error_.empty(); }
  /// A few words fit to show.
  const std::string& Error() const { return error_; }
  /// 0 without a whole reply.
  int Status() const { return status_; }
  /// Whatever the status; empty without a whole reply.
  const std::string& Body() const { return body_; }

 private:
  struct Connection;

  void Finish(std::string error);

  std::unique_ptr<Connection> connection_;
  std::string error_;
  std::string body_;
  int status_ = 0;
};

}  // namespace tevra::platform
