/*
 * Converts between UTF-8 and UTF-16 one character at a time, without ever failing. ToUtf16 reads
 * through TakeCharacter, which replaces malformed bytes, and ToUtf8 joins surrogate pairs before
 * Append writes the bytes.
 */
#include "platform/text/utf16.h"

#include <bit>

namespace tevra::platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateMask = 0x3FF;
constexpr char32_t kLastCharacter = 0x10FFFF;
/// The first character that needs 1, 2, 3 and 4 bytes.
constexpr char32_t kFirstOfLength[] = {0, 0x80, 0x800, 0x10000};
constexpr char32_t kFirstPair = kFirstOfLength[3];

// Needs a text that is not empty, and takes at least one byte off it, so the caller's loop ends.
// The number of leading one bits in the first byte is the length of the sequence; none means a
// plain ASCII byte.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence is left in the text, so that it can begin the next
    // character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // Refuses a character written with more bytes than it needs, such as C0 80 for 0. Surrogates
  // pass, which ToUtf8 relies on for its round trip.
  return character < kFirstOfLength[length - 1] || character > kLastCharacter ? kReplacement : character;
}

void Append(std::string& text, char32_t character) {
  int tail = 0;
  while (tail < 3 && character >= kFirstOfLength[tail + 1]) ++tail;
  // The low byte of the shifted value is C0, E0 or F0 for 1, 2 or 3 further bytes. U+20AC has two,
  // and becomes E2 82 AC.
  const char32_t marker = tail == 0 ? 0 : 0xFF80U >> tail;
  text += static_cast<char>(marker | character >> (6 * tail));
  while (tail-- > 0) text += static_cast<char>(0x80 | (character >> (6 * tail) & 0x3F));
}

bool IsSurrogate(char32_t unit, char32_t kind) { return (unit & ~kSurrogateMask) == kind; }

}  // namespace

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  // Enough for any text, since no character takes more UTF-16 units than it has UTF-8 bytes.
  units.reserve(text.size());
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    if (character < kFirstPair) {
      units += static_cast<char16_t>(character);
    } else {
      // U+1F600 less 0x10000 is 0xF600: its upper bits, 0x3D, give D83D, and its lower ten, 0x200,
      // give DE00.
      units += static_cast<char16_t>(kHighSurrogate | (character - kFirstPair) >> 10);
      units += static_cast<char16_t>(kLowSurrogate | (character & kSurrogateMask));
    }
  }
  return units;
}

std::string ToUtf8(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t character = text[i];
    if (IsSurrogate(character, kHighSurrogate) && i + 1 < text.size() &&
        IsSurrogate(text[i + 1], kLowSurrogate)) {
      character = kFirstPair + ((character & kSurrogateMask) << 10 | (text[++i] & kSurrogateMask));
    }
    Append(bytes, character);
  }
  return bytes;
}

}  // namespace tevra::platform
