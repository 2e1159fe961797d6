/*
 * Wraps OpenSSL's key derivation, AES, random bytes and SHA-256, along with hexadecimal text,
 * behind functions that take and return byte strings. Both AES directions share one routine and
 * differ only in the flag it hands to OpenSSL. A failure that Require detects becomes a
 * CryptoError, so the caller then gets no partial result.
 */
#include "platform/crypto/cipher.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <charconv>
#include <climits>
#include <memory>

namespace tevra::platform {
namespace {

enum Way { kDecrypt = 0, kEncrypt = 1 };

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

void Require(bool holds, const char* failure) {
  if (!holds) throw CryptoError(failure);
}

// OpenSSL takes these lengths as int. The block kept free below INT_MAX leaves room for the
// padding that encryption adds.
int Length(std::string_view bytes) {
  Require(bytes.size() < INT_MAX - kAesBlockBytes, "the input is too large");
  return static_cast<int>(bytes.size());
}

std::string Aes(Way way, std::string_view input, std::string_view key, std::string_view iv) {
  // OpenSSL reads 32 and 16 bytes through bare pointers, so the sizes must be checked before it
  // sees them.
  Require(key.size() == kAesKeyBytes && iv.size() == kAesBlockBytes, "the key has the wrong length");
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                           EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes: 20 bytes of text become 32, and 16 bytes become 32 as well.
  std::string output(input.size() + kAesBlockBytes, '\0');
  int body = 0;
  int last = 0;
  Require(context &&
              EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv), way) == 1 &&
              EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) == 1,
          "the cipher is not available");
  // Decryption holds back the last block until here, where its padding is checked and removed. The
  // first `body` bytes are already written, so the rest goes behind them.
  Require(EVP_CipherFinal_ex(context.get(), Out(output) + body, &last) == 1,
          "the data is damaged or has another key");
  output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(last));
  return output;
}

}  // namespace

std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, std::size_t bytes) {
  std::string key(bytes, '\0');
  Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password), In(salt), Length(salt), iterations,
                                 Length(key), Out(key)) == 1,
          "no key could be derived");
  return key;
}

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return Aes(kEncrypt, plain, key, iv);
}

std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  return Aes(kDecrypt, cipher, key, iv);
}

std::string SecureRandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  Require(RAND_bytes(Out(bytes), Length(bytes)) == 1, "the system has no random numbers");
  return bytes;
}

std::string Sha256(std::string_view bytes) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  SHA256(In(bytes), bytes.size(), Out(digest));
  return digest;
}

std::string ToHex(std::string_view bytes) {
  std::string hex;
  // Where char is signed, a byte above 7f would count as negative without the cast.
  for (const char byte : bytes) hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
  return hex;
}

std::string FromHex(std::string_view hex) {
  Require(hex.size() % 2 == 0, "not hexadecimal");
  std::string bytes;
  for (; !hex.empty(); hex.remove_prefix(2)) {
    unsigned char byte = 0;
    // The end pointer must have passed both digits: "1g" stops after one and "g1" before the
    // first, so both throw.
    Require(std::from_chars(hex.data(), hex.data() + 2, byte, 16).ptr == hex.data() + 2, "not hexadecimal");
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

}  // namespace tevra::platform
