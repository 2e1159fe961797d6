/*
 * Checks key derivation and AES against published values, then the round trip and the refusal of
 * bad input.
 */
#include "platform/crypto/cipher.h"

namespace tevra::platform {
namespace {

TEST(Cipher, MatchesThePublishedVectors) {
  // RFC 6070, and the first block of NIST SP 800-38A, F.2.5.
  EXPECT_EQ(ToHex(DeriveKey("password", "salt", 4096, 20)), "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633");
  const std::string key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const std::string iv = FromHex("000102030405060708090a0b0c0d0e0f");
  const std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
  const std::string cipher = AesEncrypt(plain, key, iv);
  // A plain text of exactly one block still gains a whole block of padding, hence two.
  ASSERT_EQ(cipher.size(), 2 * kAesBlockBytes);
  EXPECT_THAT(ToHex(cipher), testing::StartsWith("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
  EXPECT_EQ(AesDecrypt(cipher, key, iv), plain);
  EXPECT_EQ(AesDecrypt(AesEncrypt("", key, iv), key, iv), "");

  // The hash has the right length for a key, so only the decrypted padding can give it away.
  EXPECT_THROW(AesDecrypt(cipher, Sha256(key), iv), CryptoError);
  EXPECT_THROW(AesDecrypt(cipher.substr(1), key, iv), CryptoError);
  EXPECT_THROW(FromHex("0g"), CryptoError);
}

}  // namespace
}  // namespace tevra::platform
