#pragma once

#include <string>
#include <string_view>

namespace tevra::platform {

/// Bytes that are not UTF-8 become U+FFFD.
std::u16string ToUtf16(std::string_view text);

/// A surrogate without its partner gets three bytes of its own, which ToUtf16 accepts. So any 16-bit text
/// comes back unchanged.
std::string ToUtf8(std::u16string_view text);

}  // namespace tevra::platform
