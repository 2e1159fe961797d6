#pragma once

#include <string>
#include <string_view>

namespace tevra {

/// AES-256 over whole files. The key and the initialisation vector both come from the password and the salt,
/// so the ciphertext has no header. Failures throw CryptoError.
class CryptManager {
 public:
  static std::string Encrypt(std::string_view plain, std::string_view password);
  static std::string Decrypt(std::string_view cipher, std::string_view password);

  /// The 16 bytes that the setting "video_salt" gives in hexadecimal.
  static std::string SALT();
};

// These two use the password in the setting "video_password". A failure leaves every file as it was.
void EncipherFile(const std::string& path);
void DecipherFile(const std::string& path, const std::string& plain_copy);

}  // namespace tevra
