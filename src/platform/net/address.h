#pragma once

#include <string>

namespace tevra::platform {

/// Whether a web address names this machine.
bool IsLoopback(const std::string& url);

}  // namespace tevra::platform
