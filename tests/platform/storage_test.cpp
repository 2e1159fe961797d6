/*
 * Puts the stores that write to disk through restarts, full disks and damaged files, and checks
 * what can still be read afterwards. Settings are looked at from two sides, through Prefs and by
 * opening the database file directly, because a value may be readable in memory before it is on
 * the disk. FullDisk makes writes fail for as long as it is in scope, so the blocks around it
 * matter. The credential tests run in processes of their own, where the environment decides
 * between a secret service and a file.
 */
#include <zip.h>

#include "platform/storage/bundle.h"
#include "platform/storage/credentials.h"
#include "platform/storage/database.h"
#include "platform/storage/files.h"
#include "platform/storage/settings_store.h"
#include "support/engine_test.h"
#include "support/full_disk.h"
#include "support/test_server.h"

namespace tevra {
namespace {

namespace fs = std::filesystem;

using StorageTest = EngineTest;

TEST_F(StorageTest, SettingsOutliveARestart) {
  // A zero byte, a sequence that is not valid UTF-8 and a quote, to show that strings are kept as
  // raw bytes. The length is given because the literal would otherwise end at the zero.
  const std::string bytes("a\0\xED\xA0\x80'", 6);
  Prefs().SetString("bytes", bytes);
  Prefs().SetString("digits", "12");
  Prefs().SetInt("number", -5);
  Prefs().SetInt("gone", 1);
  Restart();
  Prefs().DeleteKey("gone");
  Restart();
  EXPECT_EQ(Prefs().GetString("bytes"), bytes);
  EXPECT_EQ(Prefs().GetString("digits"), "12");
  // Text that looks like a number is still text, so asking for an integer gives the fallback.
  EXPECT_EQ(Prefs().GetInt("digits", 3), 3);
  EXPECT_EQ(Prefs().GetInt("number"), -5);
  EXPECT_FALSE(Prefs().HasKey("gone"));
  Prefs().DeleteAll();
  Restart();
  EXPECT_FALSE(Prefs().HasKey("number"));
}

TEST_F(StorageTest, SeveralKeysAreCommittedAllOrNone) {
  ASSERT_TRUE(Prefs().Commit({{"record", "old"}, {"owner", "old"}}));
  Prefs().SetString("pending", "waits");
  {
    const FullDisk full;
    // The long value does not fit, and the removal of "owner" that came with it must be undone as
    // well.
    EXPECT_FALSE(Prefs().Commit({{"record", std::string(100000, 'n')}, {"owner", std::nullopt}}));
  }
  EXPECT_EQ(Prefs().GetString("record"), "old");
  EXPECT_EQ(Prefs().GetString("owner"), "old");
  EXPECT_TRUE(Prefs().Commit({{"record", "new"}, {"owner", std::nullopt}}));
  // A kill now: only what was committed is on the disk.
  Database file(data_dir.path() / "settings.db");
  // Reads the file while the engine is still running. "pending" was set without a commit, so it is
  // missing here although Prefs already gives it.
  const auto stored = file.Run("SELECT key, value FROM settings ORDER BY key");
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0], (Database::Row{std::string("record"), std::string("new")}));
  EXPECT_EQ(Prefs().GetString("pending"), "waits");
}

TEST_F(StorageTest, ARefusedCommitThatIsKeptLandsWholeWithTheNextWrite) {
  using IfRefused = SettingsStore::IfRefused;
  ASSERT_TRUE(Prefs().Commit({{"season", "old"}, {"match", "saved"}}));
  // Opens the file anew at each call, to see what is on the disk and not what the running store
  // remembers.
  const auto stored = [&] {
    Database file(data_dir.path() / "settings.db");
    return file.Run("SELECT key, value FROM settings ORDER BY key");
  };
  {
    const FullDisk full;
    EXPECT_FALSE(
        Prefs().Commit({{"season", std::string(100000, 'n')}, {"match", std::nullopt}}, IfRefused::Keep));
    EXPECT_TRUE(Prefs().HasRefusedChanges());
    // Another commit that the disk refuses, and that would undo itself, takes the kept one along and leaves
    // it.
    EXPECT_FALSE(Prefs().Commit({{"other", std::string(100000, 'o')}}));
  }
  EXPECT_EQ(Prefs().GetString("season").size(), 100000u) << "the new season is the one to read";
  EXPECT_FALSE(Prefs().HasKey("match"));
  EXPECT_FALSE(Prefs().HasKey("other"));
  EXPECT_EQ(stored().size(), 2u) << "nothing of it on the disk yet";

  // A commit of one other key writes the kept ones with it.
  EXPECT_TRUE(Prefs().Commit({{"sound", "off"}}));
  EXPECT_FALSE(Prefs().HasRefusedChanges());
  const auto now = stored();
  ASSERT_EQ(now.size(), 2u);
  EXPECT_EQ(now[0], (Database::Row{std::string("season"), std::string(100000, 'n')}));
  EXPECT_EQ(now[1], (Database::Row{std::string("sound"), std::string("off")}));
}

TEST_F(StorageTest, ADamagedSettingsStoreIsSetAsideAndWorksAgain) {
  Prefs().SetString("long", std::string(20000, 'x'));
  Prefs().SetInt("short", 1);
  // Closes the store, so that the file is complete before its bytes are copied.
  engine.reset();
  const fs::path file = data_dir.path() / "settings.db";
  const std::string whole = ReadFile(file);
  constexpr std::size_t kPage = 4096;
  std::string broken_value = whole;
  // Spoils four bytes two pages before the end, far from the start of the file. The value of 20000
  // bytes takes up about five pages, and the short setting must outlive this damage.
  broken_value.replace(whole.size() - 2 * kPage, 4, "\x7F\x7F\x7F\x7F");

  for (const std::string& damaged :
       {broken_value, whole.substr(0, kPage + 9), std::string("no database"), std::string()}) {
    // The engine has to let go of the file before it is overwritten, or the running store could
    // still write to it.
    engine.reset();
    WriteFile(file, damaged);
    Restart();
    // The short setting survives only where the long value was spoiled; a file cut short, filled
    // with other text or emptied starts again from nothing. Each of them must take new values and
    // keep them.
    EXPECT_EQ(Prefs().HasKey("short"), damaged == broken_value);
    EXPECT_TRUE(Prefs().Commit("new", "value"));
    Restart();
    EXPECT_EQ(Prefs().GetString("new"), "value");
    EXPECT_EQ(Prefs().HasKey("short"), damaged == broken_value);
  }
  // Counted over all the rounds, which share one folder, so a file set aside later must not
  // replace an earlier one.
  EXPECT_EQ(ListFiles(data_dir.path(), "settings.db.unreadable*").size(), 3u);
}

TEST_F(StorageTest, AFailedWriteLeavesTheOldFileAndNoDraft) {
  const fs::path file = data_dir.path() / "folder" / "file";
  WriteFile(file, "old");
  {
    const FullDisk full(5);
    EXPECT_THROW(WriteFile(file, "much longer"), std::system_error);
  }
  EXPECT_EQ(ReadFile(file), "old");
  // The one entry is the file itself; a draft left behind would make two.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(StorageTest, TheDraftsOfWritesCutShortGoWithTheNextWriteOrAtStart) {
  const fs::path folder = data_dir.path() / "folder";
  const auto drafts = [&] {
    return ListFiles(folder, ".draft-*").size() + ListFiles(folder / "in", ".draft-*").size();
  };
  // What a crash between the draft's creation and its rename leaves.
  for (const char* left :
       {".draft-file-a1B2c3", ".draft-file-Zz9xY8", ".draft-file.bak-q1w2e3", "in/.draft-x-abcdef"})
    WriteFile(folder / left, std::string(1000, 'x'));
  // Clears the two drafts that carry exactly this file's name. The one for file.bak begins the
  // same way but belongs to another file, and the fourth lies in a folder below.
  WriteFile(folder / "file", "new");
  EXPECT_EQ(ReadFile(folder / "file"), "new");
  EXPECT_EQ(drafts(), 2u) << "another file's drafts stay";
  RemoveDrafts(folder);
  EXPECT_EQ(drafts(), 1u) << "those of the folders within stay";
  RemoveDrafts(folder / "in");
  EXPECT_EQ(drafts(), 0u);
  EXPECT_EQ(ReadFile(folder / "file"), "new");
}

TEST_F(StorageTest, ABundleIsReadWholeOrNotAtAll) {
  const fs::path file = data_dir.path() / "bundle";
  const std::string contents = "the uniform";
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
  // The archive neither copies nor frees this buffer, so `contents` has to live until zip_close
  // has written it out.
  zip_file_add(archive, "Team.txt", zip_source_buffer(archive, contents.data(), contents.size(), 0), 0);
  // Stored without compression, so that the text stands in the file as it is and can be found and
  // altered below.
  zip_set_file_compression(archive, 0, ZIP_CM_STORE, 0);
  zip_close(archive);
  std::string bytes = ReadFile(file);

  const auto bundle = Bundle::FromBytes(bytes);
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->Read("Team", {".png", ".txt"}), contents);
  EXPECT_FALSE(bundle->Read("QB", {".txt"}));
  bundle->Unload();
  EXPECT_FALSE(bundle->Read("Team", {".txt"}));

  EXPECT_FALSE(Bundle::FromBytes(""));
  // A zip archive has its directory at the end, so the first half alone lacks it.
  EXPECT_FALSE(Bundle::FromBytes(bytes.substr(0, bytes.size() / 2)));
  // One flipped bit leaves the archive's structure whole, but the contents no longer match their
  // checksum.
  bytes[bytes.find(contents)] ^= 1;
  EXPECT_FALSE(Bundle::FromBytes(bytes));
}

/// A process connects to the session bus only once, so each of these checks runs in a fresh copy of this
/// program.
class CredentialTest : public EngineTest {
 protected:
  // In this style the child starts the program again from the beginning instead of going on from a
  // fork, so it inherits no open bus connection.
  CredentialTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

  void ExpectInOwnProcess(const std::function<void()>& check) {
    // Leaving through _Exit skips destructors, so the child removes its own data folder first. Its
    // failed expectations reach the parent only through the exit code.
    const auto run = [&] {
      check();
      fs::remove_all(data_dir.path());
      std::_Exit(HasFailure() ? 1 : 0);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
  }

  void ExpectKeptAndForgotten(bool in_file) {
    EXPECT_EQ(ReadCredential("name"), "");
    // Written twice, to show that the second value replaces the first and adds no second file. The
    // restart makes the read come from where the secret is stored.
    EXPECT_TRUE(WriteCredential("name", "Older-1"));
    EXPECT_TRUE(WriteCredential("name", "Sécret-2"));
    Restart();
    EXPECT_EQ(ReadCredential("name"), "Sécret-2");
    // Holds in both cases: even where a file serves, the secret must not stand in it as plain
    // text.
    EXPECT_FALSE(AnyFileHolds(data_dir.path(), "Sécret-2"));
    const auto files = ListFiles(data_dir.path() / "credentials", "*");
    EXPECT_EQ(files.size(), in_file ? 1u : 0u);
    for (const fs::path& file : files) {
      EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
    DeleteCredential("name");
    EXPECT_EQ(ReadCredential("name"), "");
  }
};

TEST_F(CredentialTest, WithoutASecretServiceAnEncryptedFileServes) {
  ExpectInOwnProcess([this] {
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    ExpectKeptAndForgotten(true);
    WriteCredential("name", "Secret-3");
    const fs::path file = ListFiles(data_dir.path() / "credentials", "*").at(0);
    // Cut to 20 bytes the file can no longer be decrypted, which must read as no credential and
    // not as an error.
    WriteFile(file, ReadFile(file).substr(0, 20));
    EXPECT_EQ(ReadCredential("name"), "");
  });
}

TEST_F(CredentialTest, ARealSecretServiceIsPreferred) {
  ExpectInOwnProcess([this] {
    const TempDir home;
    // Set before anything connects, so that the keyring works in an empty home and leaves the
    // user's own alone.
    for (const char* folder : {"HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
      setenv(folder, home.path().c_str(), 1);
    // A bus that starts no services of its own.
    WriteFile(home.path() / "bus.conf",
              "<busconfig><listen>unix:dir=" + home.path().string() +
                  "</listen><policy context='default'><allow own='*'/><allow send_destination='*'/>"
                  "<allow receive_sender='*'/></policy></busconfig>");
    ChildProcess bus(
        {"dbus-daemon", "--nofork", "--print-address", "--config-file", home.path() / "bus.conf"});
    // Waits for the bus to print its address, which it does once it is listening.
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.ReadLine().c_str(), 1);
    WriteFile(home.path() / "password", "unlock");
    const ChildProcess keyring(std::vector<std::string>{
        "sh", "-c",
        "exec gnome-keyring-daemon --foreground --components=secrets --unlock <~/password 2>/dev/null"});
    // Until the keyring answers, the probe lands in a file. An empty folder means that the service
    // has taken it, and waiting for that may last 400 * 50 ms, or 20 seconds.
    for (int tries = 0; tries < 400; ++tries, usleep(50000)) {
      WriteCredential("probe", "probe");
      if (ListFiles(data_dir.path() / "credentials", "*").empty()) break;
    }
    ExpectKeptAndForgotten(false);
  });
}

}  // namespace
}  // namespace tevra
