// Breaking a text into lines and placing its characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/font.h"

namespace tevra::platform {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

struct Glyph {
  char32_t character = 0;
  Font font = Font::Body;
  std::optional<Color> color;
  /// In ems.
  float advance = 0;
};

/// The characters of a text. With `rich`, <b> and <color=...> tags are obeyed and left out.
std::vector<Glyph> ShapeText(std::string_view text, Font font, float letter_spacing, bool rich);

struct TextLine {
  size_t first = 0;
  size_t end = 0;
  float width = 0;
};

/// Breaks at line feeds, and at spaces to keep within `most_ems`. A longer word has a line to itself, unless
/// `break_words` is set: then it is broken after a slash, or else where it reaches the end of the line.
std::vector<TextLine> BreakLines(const std::vector<Glyph>& glyphs, float most_ems, bool break_words = false);

}  // namespace tevra::platform
