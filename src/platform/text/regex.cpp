/*
 * Compiles a pattern once with PCRE2 and runs it against texts. Both public tests go through Match
 * and differ only in the anchoring options.
 */
#include "platform/text/regex.h"

// Must stand before the include, which uses it to choose the functions for 8-bit units.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <stdexcept>
#include <string>

namespace tevra::platform {
namespace {

// An empty view may hold a null pointer, so it is given a real one.
PCRE2_SPTR Units(std::string_view text) {
  return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

}  // namespace

Regex::Regex(std::string_view pattern) {
  int error = 0;
  PCRE2_SIZE offset = 0;
  pcre2_code* code =
      pcre2_compile(Units(pattern), pattern.size(), PCRE2_UTF | PCRE2_UCP, &error, &offset, nullptr);
  if (code == nullptr) throw std::invalid_argument("malformed pattern " + std::string(pattern));
  code_ = std::shared_ptr<pcre2_code>(code, pcre2_code_free);
}

bool Regex::MatchesWhole(std::string_view text) const {
  // Anchoring both ends inside the match lets the engine try other branches: "a|ab" matches the
  // whole of "ab".
  return Match(text, PCRE2_ANCHORED | PCRE2_ENDANCHORED);
}

bool Regex::FoundIn(std::string_view text) const { return Match(text, 0); }

bool Regex::Match(std::string_view text, std::uint32_t options) const {
  pcre2_match_data* match = pcre2_match_data_create(1, nullptr);
  const int result = pcre2_match(static_cast<pcre2_code*>(code_.get()), Units(text), text.size(), 0, options,
                                 match, nullptr);
  pcre2_match_data_free(match);
  // Zero still means a match: it says that the single pair of offsets had no room for the
  // pattern's groups. Only negative results are a mismatch or an error.
  return result >= 0;
}

}  // namespace tevra::platform
