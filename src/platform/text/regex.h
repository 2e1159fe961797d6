#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace tevra::platform {

/// A Perl-style pattern over UTF-8, in which \w and \d take the letters and digits of any script. A text that
/// is not UTF-8 matches nothing.
class Regex {
 public:
  /// Throws std::invalid_argument for a malformed pattern.
  explicit Regex(std::string_view pattern);

  bool MatchesWhole(std::string_view text) const;
  bool FoundIn(std::string_view text) const;

 private:
  bool Match(std::string_view text, std::uint32_t options) const;

  std::shared_ptr<void> code_;
};

}  // namespace tevra::platform
