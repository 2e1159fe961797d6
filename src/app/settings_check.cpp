#include "app/settings_check.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

#include "platform/render/renderer.h"

namespace tevra {
namespace {

/// Every address the game is given: empty leaves the service out.
constexpr std::array kAddresses{"server", "site", "bundle_url", "tutorial_url", "trial_signup_url"};

bool IsWebAddress(std::string_view value) {
  for (const std::string_view scheme : {"https://", "http://"}) {
    if (value.starts_with(scheme) && value.size() > scheme.size()) return true;
  }
  return false;
}

template <class Number>
std::optional<Number> Parse(std::string_view value) {
  Number number{};
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
  return number;
}

}  // namespace

std::optional<std::string> WhyUnusable(std::string_view key, std::string_view value) {
  if (std::ranges::count(kAddresses, key) > 0) {
    if (value.empty() || IsWebAddress(value)) return std::nullopt;
    return "is not a web address (http:// or https://)";
  }
  if (key == "antialiasing") {
    const std::optional samples = Parse<int>(value);
    if (samples && *samples >= 0 && *samples <= platform::kMostAntialiasingSamples) return std::nullopt;
    return fmt::format("is not a whole number from 0 to {}", platform::kMostAntialiasingSamples);
  }
  if (key == "http_timeout") {
    const std::optional seconds = Parse<double>(value);
    if (seconds && *seconds > 0) return std::nullopt;
    return "is not a number of seconds above 0";
  }
  return std::nullopt;
}

}  // namespace tevra
