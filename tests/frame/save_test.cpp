/*
 * Takes saved matches and seasons through restarts, damaged bytes, a full disk and sudden kills,
 * and checks what a later load finds. A record goes as JSON through UTF-16 and the cipher into the
 * settings store, under one key for the match and one for the season. The tests build the same
 * bytes themselves, so they can damage the text before or after enciphering. A record that is
 * refused counts as absent, and its bytes move to a key ending in "unreadable".
 */
#include "frame/application_manager.h"
#include "frame/save_cipher.h"
#include "frame/save_manager.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"
#include "platform/storage/settings_store.h"
#include "platform/text/utf16.h"
#include "support/child_process.h"
#include "support/damage.h"
#include "support/engine_test.h"
#include "support/full_disk.h"

namespace tevra {
namespace {

constexpr char kMatchKey[] = "PlayerSavedGame";
constexpr char kSeasonKey[] = "SeasonModeSavedGame";

// Adds a manager when there is none, so a test can call this straight after a Restart without
// building a scene.
SaveDataManager& Saves() {
  if (!SaveDataManager::_Inst) Object::Create("Saves").Add<SaveDataManager>();
  return *SaveDataManager::_Inst;
}

/// Many pages long, and the same number all through.
GameData Match(int number) {
  // The number is in the score and in each of the 2000 drives, so a record pieced together from
  // two saves would give itself away.
  return {.PlayerScore = number,
          .CurrentDrives = std::vector<std::string>(2000, "drive " + std::to_string(number))};
}

// The cipher works on 16-bit units, hence the way through UTF-16 and back.
std::string Enciphered(const std::string& json) {
  return ToUtf8(EncryptionClass::EncryptText(ToUtf16(json)));
}

using SaveTest = EngineTest;

TEST(SaveCipher, RepeatsEveryFiveUnitsAndWraps) {
  const std::u16string text(8, u'\xFFFF');
  const std::u16string cipher = EncryptionClass::EncryptText(text);
  // A shift beyond 0xFFFF has to wrap within 16 bits. For example, 0xFFFF plus 0x20 is 0x1001F,
  // which leaves 0x1F, below 0x100.
  EXPECT_LT(cipher[0], 0x100);
  // All eight units of the text are equal, so units 5 to 7 can match units 0 to 2 only if the
  // cipher starts over after five.
  EXPECT_EQ(cipher.substr(5), cipher.substr(0, 3));
  EXPECT_EQ(EncryptionClass::DecryptText(cipher), text);
}

TEST_F(SaveTest, RecordsOutliveARestart) {
  const GameData match{.PlayerTeamName = "Ærø 😀",
                       .matchCountdownTimer = 1.0 / 3,
                       .CurrentEvent = EnumData::EventState::TimeOut};
  const auto team = std::make_shared<Team>(Team{.tName = "Knights"});
  const SeasonModeSaveData season{.modeMapTeamsData = {team}, .PlayoffTeamNumList = {{"1", team}}};
  // Both lists share this one team, so the win set here is in both when the season is saved.
  team->win = 4;
  ASSERT_TRUE(Saves().SaveGame(match));
  ASSERT_TRUE(Saves().SaveSeaonModeGame(season));
  Restart();
  EXPECT_EQ(Prefs().GetString(kMatchKey), Enciphered(ToJson(match)));
  EXPECT_EQ(ToJson(Saves().SavedGameData().value()), ToJson(match));
  const SeasonModeSaveData read = Saves().SeasonModeSavedGameData().value();
  EXPECT_EQ(read.PlayoffTeamNumList.at(0).t->win, 4);
  // Sharing does not survive the file: each place in the JSON is read into a team of its own, with
  // equal contents.
  EXPECT_NE(read.PlayoffTeamNumList.at(0).t, read.modeMapTeamsData.at(0));
}

TEST_F(SaveTest, AnUnreadableRecordIsAbsentAndItsBytesAreKept) {
  // The first is plain JSON that was never enciphered, and the second lacks its closing brace. The
  // rest are well-formed JSON with a value that the record refuses. 2147483647 fits a 32-bit
  // integer and is refused all the same, so the accepted range is narrower than the type.
  const std::string damaged[] = {"{}",
                                 Enciphered(R"({"PlayerScore": 1)"),
                                 Enciphered(R"({"CurrentEvent": 99})"),
                                 Enciphered(R"({"CurrentGameDifficulty": 3})"),
                                 Enciphered(R"({"WrongAnsCoverageKey": ["Cover 2"]})"),
                                 Enciphered(R"({"PlayerScore": "many"})"),
                                 Enciphered(R"({"PlayerScore": 2147483647})"),
                                 Enciphered(R"({"CurrentDown": -1})"),
                                 Enciphered(R"({"CurrentQuarter": -3})"),
                                 Enciphered(R"({"_xLastValueOfball": 900})"),
                                 Enciphered(R"({"matchCountdownTimer": -1e300})"),
                                 Enciphered(R"({"YardsValueToBeCovered": -2147483648})")};
  for (const std::string& bytes : damaged) {
    Prefs().SetString(kMatchKey, bytes);
    EXPECT_FALSE(Saves().SavedGameData());
    EXPECT_FALSE(Prefs().HasKey(kMatchKey));
  }
  EXPECT_EQ(Prefs().GetString("PlayerSavedGame.unreadable"), damaged[0]);
  // The first copy gets no number and later ones count from 2, so damaged[4], the fifth, ends in
  // 5. No copy overwrites an earlier one.
  EXPECT_EQ(Prefs().GetString("PlayerSavedGame.unreadable-5"), damaged[4]);
}

TEST_F(SaveTest, ADamagedRecordIsKeptAsideAndCostsTheOtherNothing) {
  const std::string sound_match = ToJson(Match(3));
  const std::string sound_season =
      ToJson(SeasonModeSaveData{.modeMapTeamsData = {std::make_shared<Team>(Team{.tName = "Knights"})},
                                .teamName = "Knights",
                                .currWeek = 4});
  // Gives either kind of record as JSON text, so that matches and seasons can be compared in the
  // same way.
  const auto load = [](const char* key) -> std::optional<std::string> {
    const auto text = [](const auto& record) {
      return record ? std::optional(ToJson(*record)) : std::nullopt;
    };
    // Compares addresses and not characters, so a caller has to pass one of the two key constants
    // itself.
    return key == kMatchKey ? text(Saves().SavedGameData()) : text(Saves().SeasonModeSavedGameData());
  };
  // Counts the refusals for each key, which gives the name that the next copy must have.
  std::map<std::string, int> set_aside;
  for (const auto& [key, other, sound] :
       {std::tuple{kMatchKey, kSeasonKey, sound_match}, std::tuple{kSeasonKey, kMatchKey, sound_season}}) {
    // Damage to the text inside the cipher, and to the stored bytes themselves.
    std::vector<Damage> damages = DamagesOf(sound);
    for (Damage& damage : damages) damage.bytes = Enciphered(damage.bytes);
    for (Damage& damage : DamagesOf(Enciphered(sound))) {
      if (!damage.what.starts_with("JSON")) damages.push_back({"stored " + damage.what, damage.bytes});
    }
    for (const Damage& damage : damages) {
      SCOPED_TRACE(fmt::format("{}: {}", key, damage.what));
      // Both records are saved again for each damage, since the one before may have left its key
      // empty.
      ASSERT_TRUE(Saves().SaveGame(Match(3)) &&
                  Saves().SaveSeaonModeGame(FromJson<SeasonModeSaveData>(sound_season)));
      Prefs().SetString(key, damage.bytes);
      const std::optional<std::string> read = load(key);
      // The other record is loaded after the damaged one, so setting that one aside must not have
      // disturbed it either.
      EXPECT_EQ(load(other), other == kMatchKey ? sound_match : sound_season);
      if (read) continue;
      const int copy = ++set_aside[key];
      const std::string aside =
          copy == 1 ? fmt::format("{}.unreadable", key) : fmt::format("{}.unreadable-{}", key, copy);
      EXPECT_EQ(Prefs().GetString(aside), damage.bytes);
      EXPECT_FALSE(Prefs().HasKey(key));
    }
  }
  // Every cut and every other type must be refused; some flipped bits leave a record that still reads.
  EXPECT_GE(set_aside[kMatchKey], 8);
  EXPECT_GE(set_aside[kSeasonKey], 8);

  // The limits also hold deep inside a season: for a team, for a team within a playoff entry and
  // for a finished match.
  for (const char* json : {R"({"modeMapTeamsData": [{"tName": "Knights", "win": 2147483647}]})",
                           R"({"PlayoffTeamNumList": [{"num": "1", "t": {"pointfor": -1}}]})",
                           R"({"CompletedMatchDataList": [{"week": 1, "scorePlayer": -5}]})"}) {
    Prefs().SetString(kSeasonKey, Enciphered(json));
    EXPECT_FALSE(Saves().SeasonModeSavedGameData()) << json;
  }

  // A key that holds a number where the text should be is refused like any other, and the number is kept.
  Prefs().SetInt(kMatchKey, 7);
  EXPECT_FALSE(Saves().SavedGameData());
  // The loop above refused seasons only, so the next copy of a match is the count so far plus one.
  EXPECT_EQ(Prefs().GetInt(fmt::format("{}.unreadable-{}", kMatchKey, set_aside[kMatchKey] + 1)), 7);
}

TEST_F(SaveTest, AFullDiskKeepsTheOldMatchAndTheNewSeasonAndIsReported) {
  Object::Create("Application").Add<ApplicationManager>();
  ASSERT_TRUE(Saves().SaveGame(Match(1)));
  {
    const FullDisk full(10000);
    // Both saves report failure but end differently. The match falls back to the record before it,
    // with score 1, while the season stays readable from memory.
    EXPECT_FALSE(Saves().SaveGame(Match(2)));
    EXPECT_FALSE(Saves().SaveSeaonModeGame({}));
    EXPECT_TRUE(ApplicationManager::instance->isSavedSeasonGameAvailable)
        << "the season is the one in memory";
    EXPECT_TRUE(Saves().SeasonModeSavedGameData());
  }
  EXPECT_EQ(Saves().SavedGameData().value().PlayerScore, 1);
  // The season goes to the disk with the store's next write, here the one on quitting.
  Restart();
  EXPECT_EQ(Saves().SavedGameData().value().PlayerScore, 1);
  EXPECT_TRUE(Saves().SeasonModeSavedGameData());
}

TEST_F(SaveTest, AKillAtAnyMomentLeavesTheOldRecordOrTheNew) {
  const std::filesystem::path file = data_dir.path() / "file";
  // Runs in the child process. The store is written first, then the file, then the number is
  // reported, so neither record can be older than the last number read.
  const auto save_for_ever = [&] {
    Restart();
    for (int number = 1; Saves().SaveGame(Match(number)); ++number) {
      WriteFile(file, ToJson(Match(number)));
      // Writes straight to the descriptor without a buffer, so a kill cannot swallow a number
      // already reported.
      dprintf(STDOUT_FILENO, "%d\n", number);
    }
  };
  Random moments(1);
  for (int round = 0; round < 40; ++round) {
    // Lets go of the parent's engine, so that the child alone has the store open.
    engine.reset();
    ChildProcess game(save_for_ever);
    // Waits for the first report. Numbers start from 1 in each round, so without this wait a
    // record of the round before could still be found.
    std::string reported = game.ReadLine();
    usleep(moments.Int(0, 30000));
    game.Kill();
    // Reads what the child reported before it died. The last line counts, and an empty one marks
    // the end.
    for (std::string line; !(line = game.ReadLine()).empty();) reported = line;

    Restart();
    for (const GameData& found : {Saves().SavedGameData().value(), FromJson<GameData>(ReadFile(file))}) {
      // If 7 was the last number reported, the kill came before the report of 8, so each record
      // holds 7 or a finished 8.
      EXPECT_THAT(found.PlayerScore - std::stoi(reported), testing::AnyOf(0, 1));
      EXPECT_TRUE(found.CurrentDrives == Match(found.PlayerScore).CurrentDrives);
    }
  }
}

TEST_F(SaveTest, TheDeleteKeyActsOnlyForDevelopers) {
  for (const bool developer : {false, true}) {
    // The setting is changed before the Restart, so that the new engine starts with it.
    config.developer = developer;
    Restart();
    Saves().SaveGame({});
    Service<Input>().Queue({.kind = InputEvent::Kind::KeyDown, .text = "Delete"});
    Frames(2);
    EXPECT_EQ(Prefs().HasKey(kMatchKey), !developer);
  }
}

}  // namespace
}  // namespace tevra
