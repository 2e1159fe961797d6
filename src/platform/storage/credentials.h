#pragma once

#include <string>

// Protected storage for passwords, one set for each data folder. It is the desktop's secret service; where
// there is none, or the setting "keyring" is "off", it is an encrypted file that only its owner can read.

namespace tevra::platform {

/// Empty when there is none.
std::string ReadCredential(const std::string& name);

/// False, with a line in the log, when it could not be stored.
bool WriteCredential(const std::string& name, const std::string& secret);

void DeleteCredential(const std::string& name);

}  // namespace tevra::platform
