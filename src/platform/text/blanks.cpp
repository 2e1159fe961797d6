#include "platform/text/blanks.h"

#include <array>

namespace tevra::platform {
namespace {

// The characters that Unicode counts as white space, in UTF-8.
constexpr std::array<std::string_view, 25> kBlanks = {
    "\t",           "\n",           "\v",           "\f",           "\r",           " ",
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82",
    "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88",
    "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F",
    "\xE3\x80\x80"};

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (const std::string_view blank : kBlanks) {
      // A lead byte is never the continuation of another character, so a whole blank is found at the end.
      for (; text.starts_with(blank); trimmed = true) text.remove_prefix(blank.size());
      for (; text.ends_with(blank); trimmed = true) text.remove_suffix(blank.size());
    }
  }
  return text;
}

}  // namespace tevra::platform
