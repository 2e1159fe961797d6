#pragma once

#include <optional>
#include <string>

namespace tevra {

bool IsAcceptableEmail(const std::string& address);

/// What to tell the user about a weak password. Of several faults, shortness comes first, then a missing
/// capital.
std::optional<std::string> PasswordFault(const std::string& password);

}  // namespace tevra
