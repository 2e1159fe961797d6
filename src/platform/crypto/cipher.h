#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// All texts here are plain bytes.

namespace tevra::platform {

struct CryptoError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kAesKeyBytes = 32;
inline constexpr std::size_t kAesBlockBytes = 16;

/// PBKDF2 with HMAC-SHA1.
std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, std::size_t bytes);

/// AES-256 in CBC mode with PKCS#7 padding.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);

/// Throws CryptoError when the padding is wrong, as it nearly always is under another key.
std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

/// From the operating system, never from the game's generator.
std::string SecureRandomBytes(std::size_t count);

std::string Sha256(std::string_view bytes);

std::string ToHex(std::string_view bytes);

/// Throws CryptoError for anything but pairs of hexadecimal digits.
std::string FromHex(std::string_view hex);

}  // namespace tevra::platform
