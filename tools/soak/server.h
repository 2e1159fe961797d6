#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace tevra {

/// The tevra-server that lies beside the soak, on a free port and a data folder of its own, for as long as
/// this object lives. The kernel also stops it if the soak dies.
class SoakServer {
 public:
  /// Throws when the server does not start.
  SoakServer(const std::filesystem::path& program, const std::filesystem::path& data_dir);
  ~SoakServer();
  SoakServer(const SoakServer&) = delete;
  SoakServer& operator=(const SoakServer&) = delete;

  const std::string& address() const { return address_; }
  std::filesystem::path certificate() const { return data_dir_ / "cert.pem"; }
  pid_t id() const { return id_; }

 private:
  std::filesystem::path data_dir_;
  std::string address_;
  pid_t id_ = 0;
};

}  // namespace tevra
