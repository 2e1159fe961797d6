#pragma once

#include <string_view>

namespace tevra::platform {

/// The text without the blanks at either end: spaces, tabs and line breaks, and the wide and no-break
/// spaces of every script. A text of blanks alone gives the empty text.
std::string_view TrimBlanks(std::string_view text);

}  // namespace tevra::platform
