#include "frame/save_cipher.h"

#include <array>

namespace tevra::EncryptionClass {
namespace {

/// Part of the save format: with other numbers no saved record can be read.
constexpr std::array<int, 5> EncryptionKey = {17, 43, 8, 61, 29};

std::u16string Shift(std::u16string text, int sign) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    text[i] = static_cast<char16_t>(text[i] + sign * EncryptionKey[i % EncryptionKey.size()]);
  }
  return text;
}

}  // namespace

std::u16string EncryptText(std::u16string text) { return Shift(std::move(text), 1); }

std::u16string DecryptText(std::u16string text) { return Shift(std::move(text), -1); }

}  // namespace tevra::EncryptionClass
