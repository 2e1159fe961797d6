/*
 * Checks the file cipher against a second implementation, the openssl command line, and checks
 * that a failing call leaves the files as they were. The fixture puts the password and salt into
 * the settings and restarts, so that the code under test and the shell script derive their key
 * from the same two constants. Both tests work on one source path and one copy path in the data
 * directory.
 */
#include "platform/crypto/cipher.h"
#include "coachroom/file_cipher.h"
#include "platform/storage/files.h"
#include "support/child_process.h"
#include "support/engine_test.h"
#include "support/full_disk.h"

namespace tevra {
namespace {

constexpr char kPassword[] = "s3crét";
constexpr char kSalt[] = "000102030405060708090a0b0c0d0eff";

class FileCipherTest : public EngineTest {
 protected:
  FileCipherTest() {
    config.settings = {{"video_password", kPassword}, {"video_salt", kSalt}};
    Restart();
  }

  /// "openssl enc" takes only 8 bytes of salt, so the key is derived by a command of its own.
  std::string OpenSslCiphertextInHex() const {
    // The derivation yields 48 bytes, which are 96 hex digits once tr has dropped the colons and
    // line ends. The first 64 digits are the 32-byte key and the other 32 the 16-byte IV. The
    // doubled braces come out of fmt as single ones for the shell.
    const std::string script = fmt::format(
        "k=$(openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt pass:{} -kdfopt hexsalt:{} -kdfopt iter:1000 "
        "PBKDF2 | tr -d ':\\n'); openssl enc -aes-256-cbc -K ${{k:0:64}} -iv ${{k:64}} -in '{}' "
        "| od -An -v -tx1 | tr -d ' \\n'; echo",
        kPassword, kSalt, file);
    return ChildProcess(std::vector<std::string>{"/bin/bash", "-c", script}).ReadLine();
  }

  const std::string file = data_dir.path() / "video.mp4";
  const std::string copy = data_dir.path() / "copy.mp4";
};

TEST_F(FileCipherTest, MatchesTheOpensslCommandAndDeciphersAgain) {
  // The sizes lie around the 16-byte block. Padding adds at least one byte, so 15 bytes give 16,
  // while 16 bytes give (16 / 16 + 1) * 16 = 32 and an empty file gives 16.
  for (const std::size_t size : {0, 15, 16, 17, 5000}) {
    SCOPED_TRACE(size);
    const std::string plain = SecureRandomBytes(size);
    WriteFile(file, plain);
    // Has to run before EncipherFile, which replaces the plain bytes in the same file that openssl
    // reads.
    const std::string expected = OpenSslCiphertextInHex();
    EncipherFile(file);
    EXPECT_EQ(ReadFile(file).size(), (size / 16 + 1) * 16);
    EXPECT_EQ(ToHex(ReadFile(file)), expected);
    DecipherFile(file, copy);
    EXPECT_EQ(ReadFile(copy), plain);
  }
}

TEST_F(FileCipherTest, AFailureChangesNoFile) {
  const std::string plain(5000, 'v');
  WriteFile(file, plain);
  {
    const FullDisk full(plain.size() / 2);
    EXPECT_THROW(EncipherFile(file), std::system_error);
  }
  EXPECT_EQ(ReadFile(file), plain);

  // One input was not enciphered at all and the other was enciphered under another password. Both
  // must be refused before a copy appears.
  for (const std::string& foreign : {plain, CryptManager::Encrypt(plain, "another")}) {
    WriteFile(file, foreign);
    EXPECT_THROW(DecipherFile(file, copy), CryptoError);
    EXPECT_FALSE(FileExists(copy));
  }
}

}  // namespace
}  // namespace tevra
