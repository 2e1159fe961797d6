#pragma once

#include <string>

/// Keeps saved records from being plain JSON. It discourages editing; it is not meant to keep secrets.
namespace tevra::EncryptionClass {

/// Adds five numbers in turn to the code units, wrapping at 16 bits.
std::u16string EncryptText(std::u16string text);
std::u16string DecryptText(std::u16string text);

}  // namespace tevra::EncryptionClass
