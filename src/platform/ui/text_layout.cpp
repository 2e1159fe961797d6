/*
 * Turns UTF-8 into glyphs measured in ems, and glyphs into lines. ShapeText decodes the text,
 * takes out the tags and gives each glyph its font and colour, then measures in a second pass,
 * because an advance depends on the glyph that follows. BreakLines walks once over the result and
 * returns ranges of indices, which hold only for that same list of glyphs.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>
#include <bit>
#include <map>
#include <utility>

namespace tevra::platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;

std::optional<Color> ParseColor(std::string_view name) {
  static const std::map<std::string_view, Color> named = {
      {"white", {1, 1, 1}},           {"black", {0, 0, 0}},           {"red", {0.96f, 0.38f, 0.36f}},
      {"green", {0.3f, 0.82f, 0.5f}}, {"blue", {0.4f, 0.62f, 1}},     {"yellow", {1, 0.87f, 0.3f}},
      {"orange", {1, 0.62f, 0.2f}},   {"grey", {0.62f, 0.62f, 0.62f}}};
  if (const auto found = named.find(name); found != named.end()) return found->second;
  // A hash and 6 or 8 hex digits. All of it is checked here, so Color::Parse sees only well-formed
  // text.
  const bool is_hex = (name.size() == 7 || name.size() == 9) && name[0] == '#' &&
                      name.find_first_not_of("0123456789abcdefABCDEF", 1) == name.npos;
  return is_hex ? std::optional(Color::Parse(name)) : std::nullopt;
}

/// The tags that are open.
struct Markup {
  bool bold = false;
  std::vector<Color> colors;

  /// False when this is no tag, and is to be shown as it stands.
  bool Obey(std::string_view tag) {
    constexpr std::string_view kColorTag = "color=";
    if (tag == "b" || tag == "/b") {
      bold = tag == "b";
    } else if (tag == "/color") {
      // A closing tag with nothing open is still obeyed, and so hidden. Colours nest: closing one
      // brings back the one around it.
      if (!colors.empty()) colors.pop_back();
    } else if (const auto color =
                   tag.starts_with(kColorTag) ? ParseColor(tag.substr(kColorTag.size())) : std::nullopt) {
      colors.push_back(*color);
    } else {
      return false;
    }
    return true;
  }
};

Font Emboldened(Font font) { return font == Font::Body || font == Font::Bold ? Font::Bold : Font::Display; }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<uint8_t>(text[i++]);
    const int length = std::countl_one(lead);
    // The count of leading ones is the length of the sequence, and the mask drops them. 0xC3 0xA9
    // has length 2, leaves 3 from the lead, and 3 << 6 | 0x29 makes 0xE9.
    char32_t character = lead & 0x7F >> length;
    int read = 1;
    // A byte that does not continue the sequence is left unread, so a cut-off character does not
    // swallow the one after it.
    for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read) {
      character = character << 6 | (text[i++] & 0x3F);
    }
    // Length 1 is a continuation byte without a lead. Each failed sequence yields one replacement
    // character.
    const bool sound = length == 0 || (length >= 2 && read == length && character <= kLastCharacter);
    characters.push_back(sound ? character : kReplacement);
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    const int followers = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // The cast below keeps the low byte: one follower gives 0xC0, two 0xE0 and three 0xF0.
    const unsigned marker = followers == 0 ? 0 : 0xFF80 >> followers;
    text.push_back(static_cast<char>(marker | character >> 6 * followers));
    for (int i = followers - 1; i >= 0; --i)
      text.push_back(static_cast<char>(0x80 | (character >> 6 * i & 0x3F)));
  }
  return text;
}

std::vector<Glyph> ShapeText(std::string_view text, Font font, float letter_spacing, bool rich) {
  const std::u32string characters = DecodeUtf8(text);
  std::vector<Glyph> glyphs;
  Markup markup;
  for (size_t i = 0; i < characters.size(); ++i) {
    const size_t close = rich && characters[i] == '<' ? characters.find('>', i) : characters.npos;
    // What Obey refuses stays in the text: only the '<' is added now, and the characters after it
    // take their own turns.
    if (close != characters.npos && markup.Obey(EncodeUtf8(characters.substr(i + 1, close - i - 1)))) {
      i = close;
    } else if (characters[i] >= ' ' || characters[i] == '\n' || characters[i] == '\t') {
      glyphs.push_back({characters[i] == '\t' ? U' ' : characters[i], markup.bold ? Emboldened(font) : font});
      if (!markup.colors.empty()) glyphs.back().color = markup.colors.back();
    }
  }
  for (size_t i = 0; i < glyphs.size(); ++i) {
    Glyph& glyph = glyphs[i];
    if (glyph.character == '\n') continue;
    // The last glyph before a line feed or the end has no neighbour and gets no letter spacing,
    // which would otherwise widen the line and push it off centre.
    const bool last = i + 1 == glyphs.size() || glyphs[i + 1].character == '\n';
    glyph.advance = GlyphAdvance(glyph.font, glyph.character, last ? 0 : glyphs[i + 1].character);
    if (!last) glyph.advance += letter_spacing;
  }
  return glyphs;
}

std::vector<TextLine> BreakLines(const std::vector<Glyph>& glyphs, float most_ems, bool break_words) {
  std::vector<TextLine> lines;
  TextLine line;
  // Copies of the current line as it stood before its last space and after its last slash. They
  // must be cleared whenever that line is closed.
  std::optional<TextLine> up_to_space;
  std::optional<TextLine> up_to_slash;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const Glyph& glyph = glyphs[i];
    if (glyph.character == '\n') {
      lines.push_back(std::exchange(line, {i + 1, i + 1}));
      up_to_space.reset();
      up_to_slash.reset();
      continue;
    }
    if (glyph.character == ' ') {
      // Saved before the space is added, so a line broken here does not count it. A space that
      // opens a line is no place to break, as it would leave an empty line.
      if (i > line.first) up_to_space = line;
    } else if (line.width + glyph.advance > most_ems) {
      if (up_to_space) {
        lines.push_back(*up_to_space);
        line.first = up_to_space->end + 1;
        // What follows the space moves to the new line with its width. With advances of 1 and
        // most_ems 5, "ab cdef" overflows at 'e': "ab" is closed, and 5 - (2 + 1) leaves 2 for
        // "cd".
        line.width -= up_to_space->width + glyphs[up_to_space->end].advance;
      } else if (break_words && line.end > line.first) {
        const TextLine head = up_to_slash.value_or(line);
        lines.push_back(head);
        line.first = head.end;
        line.width -= head.width;
      }
      up_to_space.reset();
      up_to_slash.reset();
    }
    line.end = i + 1;
    line.width += glyph.advance;
    if (break_words && glyph.character == '/') up_to_slash = line;
  }
  // The last line is added even when empty, so there is at least one, and a final line feed opens
  // a blank line.
  lines.push_back(line);
  return lines;
}

}  // namespace tevra::platform
