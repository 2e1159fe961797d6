#pragma once

#include <filesystem>
#include <string>

namespace tevra::server {

/// Writes a self-signed certificate, valid for `host` and for loopback, and its key, readable by the owner
/// only.
void MakeCertificate(const std::string& host, const std::filesystem::path& cert,
                     const std::filesystem::path& key);

}  // namespace tevra::server
