#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/net/transfer.h"
#include "platform/scene/engine.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace tevra {

/// The real tevra-server, on a free port and a data folder of its own. It serves assets/server unless the
/// options say otherwise.
class TestServer {
 public:
  explicit TestServer(std::vector<std::string> options = {});

  /// The settings that point a game at this server and have it trust the certificate.
  decltype(EngineConfig::settings) Settings() const;
  const std::string& address() const { return address_; }
  const std::filesystem::path& data_dir() const { return data_dir_.path(); }

  void Kill() { process_.reset(); }
  /// Again, at the same address and on the same data.
  void Start();

  /// The rest of the line that follows `label` in the newest mail of the outbox.
  std::string MailedValue(const std::string& label) const;

 private:
  std::vector<std::string> options_;
  TempDir data_dir_;
  std::string address_;
  std::optional<ChildProcess> process_;
};

/// Waits for a transfer without running frames.
void Await(Transfer& transfer);

/// Whether any file below a folder holds the text.
bool AnyFileHolds(const std::filesystem::path& folder, const std::string& text);

}  // namespace tevra
