#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tevra {

/// Why the game cannot use this value of a setting, such as "is not a web address", or nothing when it can.
/// The settings whose values are not checked here are taken as they are.
std::optional<std::string> WhyUnusable(std::string_view key, std::string_view value);

}  // namespace tevra
