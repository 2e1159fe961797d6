/*
 * Keeps secrets in the desktop's keyring, or in an encrypted file when the keyring is switched off
 * or refuses. WriteCredential tries the keyring first, and ReadCredential looks for the file
 * first, so a successful keyring write has to remove the file. Reading and writing turn exceptions
 * into a log line and an empty or false result.
 */
#include "platform/storage/credentials.h"

#include <libsecret/secret.h>

#include "platform/core/log.h"
#include "platform/crypto/cipher.h"
#include "platform/scene/engine.h"
#include "platform/storage/files.h"

namespace tevra::platform {
namespace {

namespace fs = std::filesystem;

// Lookup, store and clear must pass these same attributes, or they will not find each other's
// entries. The folder keeps several data folders apart.
const SecretSchema kSchema = {
    "org.tevra.Credential",
    SECRET_SCHEMA_NONE,
    {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};
constexpr char kMachineIdFile[] = "/etc/machine-id";

// Any value but "off", or none, allows the keyring.
bool KeyringAllowed() { return Setting("keyring") != "off"; }

fs::path Folder() { return fs::path(PersistentDataPath()) / "credentials"; }
// The name is written in hex, so that a slash or a dot in it cannot change the path.
fs::path FileOf(const std::string& name) { return Folder() / ToHex(name); }

/// The key needs the machine's id too, so a copy of the data folder does not give the secret away.
std::string FileKey(std::string_view salt) {
  // Files already written depend on this exact recipe: another order or ingredient would make them
  // undecipherable.
  return Sha256(std::string(salt) + (FileExists(kMachineIdFile) ? ReadFile(kMachineIdFile) : ""));
}

// The file holds a salt, an initialisation vector, and the secret enciphered behind its own digest.
void WriteToFile(const std::string& name, const std::string& secret) {
  fs::create_directories(Folder());
  fs::permissions(Folder(), fs::perms::owner_all);
  // Both are drawn anew for each write, so storing the same secret twice gives different files.
  const std::string salt = SecureRandomBytes(kAesKeyBytes);
  const std::string iv = SecureRandomBytes(kAesBlockBytes);
  WriteFile(FileOf(name), salt + iv + AesEncrypt(Sha256(secret) + secret, FileKey(salt), iv),
            FileAccess::OwnerOnly);
}

std::string ReadFromFile(const std::string& name) {
  const std::string bytes = ReadFile(FileOf(name));
  const std::string plain =
      AesDecrypt(bytes.substr(kAesKeyBytes + kAesBlockBytes), FileKey(bytes.substr(0, kAesKeyBytes)),
                 bytes.substr(kAesKeyBytes, kAesBlockBytes));
  std::string secret = plain.substr(Sha256("").size());
  // A wrong key or altered bytes show up here, as the digest no longer fits the secret.
  if (!plain.starts_with(Sha256(secret))) throw CryptoError("the file is damaged");
  return secret;
}

std::string ReadFromKeyring(const std::string& name) {
  char* found = secret_password_lookup_sync(&kSchema, nullptr, nullptr, "folder",
                                            PersistentDataPath().c_str(), "name", name.c_str(), nullptr);
  // No error is asked for, so a failed lookup reads as an empty secret, just like a missing one.
  std::string secret = found ? found : "";
  secret_password_free(found);
  return secret;
}

bool WriteToKeyring(const std::string& name, const std::string& secret) {
  return secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Tevra", secret.c_str(), nullptr,
                                    nullptr, "folder", PersistentDataPath().c_str(), "name", name.c_str(),
                                    nullptr);
}

}  // namespace

std::string ReadCredential(const std::string& name) {
  try {
    // A file exists only while it is newer than whatever the keyring holds.
    if (FileExists(FileOf(name))) return ReadFromFile(name);
    return KeyringAllowed() ? ReadFromKeyring(name) : "";
  } catch (const std::exception& error) {
    LogError("A stored credential cannot be read: {}", error.what());
    return "";
  }
}

bool WriteCredential(const std::string& name, const std::string& secret) {
  try {
    if (KeyringAllowed() && WriteToKeyring(name, secret)) {
      // An older file left here would hide the new secret from ReadCredential.
      DeleteFile(FileOf(name));
    } else {
      WriteToFile(name, secret);
    }
    return true;
  } catch (const std::exception& error) {
    LogError("A credential cannot be stored: {}", error.what());
    return false;
  }
}

void DeleteCredential(const std::string& name) {
  if (KeyringAllowed()) {
    secret_password_clear_sync(&kSchema, nullptr, nullptr, "folder", PersistentDataPath().c_str(), "name",
                               name.c_str(), nullptr);
  }
  DeleteFile(FileOf(name));
}

}  // namespace tevra::platform
