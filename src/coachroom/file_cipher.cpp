#include "coachroom/file_cipher.h"

#include "platform/crypto/cipher.h"
#include "platform/scene.h"
#include "platform/storage/files.h"

namespace tevra {
namespace {

constexpr int kIterations = 1000;
constexpr std::size_t kSaltBytes = 16;

struct Secret {
  explicit Secret(std::string_view password) {
    const std::string derived =
        DeriveKey(password, CryptManager::SALT(), kIterations, kAesKeyBytes + kAesBlockBytes);
    key = derived.substr(0, kAesKeyBytes);
    iv = derived.substr(kAesKeyBytes);
  }

  std::string key;
  std::string iv;
};

std::string VideoPassword() { return Setting("video_password"); }

}  // namespace

std::string CryptManager::SALT() {
  std::string salt = FromHex(Setting("video_salt"));
  if (salt.size() != kSaltBytes) throw CryptoError("the setting video_salt must hold 32 hexadecimal digits");
  return salt;
}

std::string CryptManager::Encrypt(std::string_view plain, std::string_view password) {
  const Secret secret(password);
  return AesEncrypt(plain, secret.key, secret.iv);
}

std::string CryptManager::Decrypt(std::string_view cipher, std::string_view password) {
  const Secret secret(password);
  return AesDecrypt(cipher, secret.key, secret.iv);
}

void EncipherFile(const std::string& path) {
  WriteFile(path, CryptManager::Encrypt(ReadFile(path), VideoPassword()));
}

void DecipherFile(const std::string& path, const std::string& plain_copy) {
  WriteFile(plain_copy, CryptManager::Decrypt(ReadFile(path), VideoPassword()));
}

}  // namespace tevra
