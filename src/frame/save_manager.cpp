/*
 * Turns the match and season records into JSON, shifts the text with the save cipher and keeps
 * each under its own key in the settings store. Loading runs the same steps backwards, then checks
 * the numbers before a caller gets the record. A record that fails is renamed instead of deleted,
 * so the next save cannot overwrite it. Writes and deletions go to the store as one list of
 * changes, which lets a caller's other keys change in the same commit as the record.
 */
#include "frame/save_manager.h"

#include "frame/application_manager.h"
#include "frame/save_cipher.h"
#include "frame/settings_keys.h"
#include "platform/json/json.h"
#include "platform/storage/settings_store.h"
#include "platform/text/utf16.h"

namespace tevra {
namespace {

constexpr const char* kMatchKey = StringConstants::PlayerSavedDataPP;
constexpr const char* kSeasonKey = StringConstants::SesonModeSaveGamePP;

// Asks about the key as it stands now, so it has to run before the commit that removes or replaces
// it.
void LogRemoval(const char* key) { LogInfo("{}", Prefs().HasKey(key) ? "Deleted" : "Not Found"); }

using IfRefused = SettingsStore::IfRefused;

// Needs at least one deletion, since the first one's key is read for the log. The others are not
// logged.
void Delete(const std::vector<SettingsStore::Change>& deletions) {
  LogRemoval(deletions.front().key.c_str());
  // The store tries again, all of them together.
  (void)Prefs().Commit(deletions, IfRefused::Keep);
}

// Puts the record at the front of the caller's changes and commits them together.
bool Replace(const char* key, const std::string& json, std::vector<SettingsStore::Change> also,
             IfRefused refused) {
  LogRemoval(key);
  // The cipher works on 16-bit units, so the UTF-8 JSON goes through UTF-16 and back. StoredJson
  // must mirror these steps exactly.
  also.insert(also.begin(), {key, ToUtf8(EncryptionClass::EncryptText(ToUtf16(json)))});
  return Prefs().Commit(also, refused);
}

// Does not test for the key itself: both loaders ask HasKey first.
std::string StoredJson(const char* key) {
  return ToUtf8(EncryptionClass::DecryptText(ToUtf16(Prefs().GetString(key))));
}

// Levels count from 0, so with three names 0 to 2 pass and 3 does not.
bool IsLevel(int number) {
  return number >= 0 && number < std::ssize(NamesOf<EnumData::typesOfDifficulty>());
}

/// The limits are far beyond any real match or season. They keep out what would overflow or never end.
constexpr double kLargestCount = 1e6;

// Both ends are included: 5 lies within 0 to 5. A NaN fails both comparisons and is refused too.
constexpr auto within = [](double low, double high, auto... values) {
  return ((values >= low && values <= high) && ...);
};

// Yard values may be negative, as the field is measured from midfield: -50 passes and -201 does
// not. A down of 5 is still accepted, 6 is not.
bool IsPlausible(const GameData& match) {
  constexpr double kDownsUsedUp = 5;
  constexpr double kFarthestYard = 200;
  constexpr double kSideline = 27;
  return within(0, kDownsUsedUp, match.CurrentDown) &&
         within(-kSideline, kSideline, match._xLastValueOfball) &&
         within(-kFarthestYard, kFarthestYard, match._currentYardLine, match._YardvalOnFirstDown,
                match.YardsValueToBeCovered, match.YardsToGoVal) &&
         within(0, kLargestCount, match.CurrentQuarter, match.PlayerScore, match.AIScore,
                match.totalTimeInSeconds, match.matchCountdownTimer);
}

// The two lists of missed coverages are read in pairs, so three names with two counts make the
// match unusable.
bool IsUsable(const GameData& match) {
  return IsLevel(match.CurrentGameDifficulty) && IsPlausible(match) &&
         match.WrongAnsCoverageKey.size() == match.WrongAnsCoverageValue.size();
}

bool IsPlausible(const Team& team) {
  return within(0, kLargestCount, team.currMatchScore, team.matchCount, team.pointfor, team.pointagainst,
                team.win, team.lost, team.tie, team.winProb, team.hmMatchCnt);
}

// The overload that Parse picks for a season. Empty lists pass, so a season without results or a
// bracket is accepted.
bool IsUsable(const SeasonModeSaveData& season) {
  const auto result_plausible = [](const SeasonModeSaveData::NormalMatchesResultData& result) {
    return within(0, kLargestCount, result.scorePlayer, result.scoreAI);
  };
  return IsLevel(season.gameDifficultyType) && season.currWeek >= 0 &&
         std::ranges::all_of(season.modeMapTeamsData, [](const auto& team) { return IsPlausible(*team); }) &&
         std::ranges::all_of(season.PlayoffTeamNumList,
                             [](const auto& entry) { return IsPlausible(*entry.t); }) &&
         std::ranges::all_of(season.CompletedMatchDataList, result_plausible);
}

// Takes the first free name, so earlier copies survive: "PlayerSavedGame.unreadable", then
// "PlayerSavedGame.unreadable-2", then "-3".
void SetAside(const char* key, const char* reason) {
  std::string aside = fmt::format("{}.unreadable", key);
  for (int copy = 2; Prefs().HasKey(aside); ++copy) aside = fmt::format("{}.unreadable-{}", key, copy);
  LogError("{} cannot be read and is kept as {}: {}", key, aside, reason);
  // Once renamed, the original key is gone, and the next load finds no record instead of setting
  // it aside again.
  Prefs().RenameKey(key, aside);
  Prefs().Flush();
}

// Malformed JSON and values out of range end alike: the record is set aside and the caller gets
// nothing. Exceptions other than JsonError pass through.
template <class Record>
std::optional<Record> Parse(const char* key, const std::string& json) {
  try {
    auto record = FromJson<Record>(json);
    if (IsUsable(record)) return record;
    SetAside(key, "a value is out of range");
  } catch (const JsonError& error) {
    SetAside(key, error.what());
  }
  return std::nullopt;
}

}  // namespace

// While one manager is registered, a further one destroys itself and leaves _Inst alone.
void SaveDataManager::OnCreate() {
  if (_Inst) {
    Destroy();
  } else {
    _Inst = this;
  }
}

void SaveDataManager::Update() {
  if (DeveloperKeyPressed("Delete")) DeleteSavedGame();
}

bool SaveDataManager::SaveGame(const GameData& record, const Changes& also) {
  return Replace(kMatchKey, ToJson(record), also, IfRefused::Undo);
}

bool SaveDataManager::SaveSeaonModeGame(const SeasonModeSaveData& record, const Changes& also) {
  const std::string json = ToJson(record);
  LogInfo("Saving Season Mode = {}", json);
  const bool saved = Replace(kSeasonKey, json, also, IfRefused::Keep);
  // Set even when the disk refused the write, because Keep leaves the season in the store, where
  // it can still be loaded.
  if (ApplicationManager::instance) ApplicationManager::instance->isSavedSeasonGameAvailable = true;
  return saved;
}

void SaveDataManager::DeleteSavedGame() { Delete({SavedGameDeletion()}); }

void SaveDataManager::DeleteSeasonModeSavedGame(std::optional<SettingsStore::Change> also) {
  // The season's key comes first because Delete logs the first entry.
  std::vector<SettingsStore::Change> deletions{{kSeasonKey, std::nullopt},
                                               {StringConstants::SavedMatchOfSeasonPP, std::nullopt},
                                               {StringConstants::ResultOfSeasonMatchPP, std::nullopt}};
  if (also) deletions.push_back(std::move(*also));
  Delete(deletions);
}

SettingsStore::Change SaveDataManager::SavedGameDeletion() { return {kMatchKey, std::nullopt}; }

std::optional<GameData> SaveDataManager::SavedGameData() {
  return Prefs().HasKey(kMatchKey) ? Parse<GameData>(kMatchKey, StoredJson(kMatchKey)) : std::nullopt;
}

std::optional<SeasonModeSaveData> SaveDataManager::SeasonModeSavedGameData() {
  if (!Prefs().HasKey(kSeasonKey)) {
    LogInfo("<color=red>** Found nothing **</color>");
    return std::nullopt;
  }
  const std::string json = StoredJson(kSeasonKey);
  LogInfo("<color=green>{}</color>", json);
  std::optional<SeasonModeSaveData> season = Parse<SeasonModeSaveData>(kSeasonKey, json);
  // A missing season has returned above, so an empty result here means that one was found and set
  // aside.
  if (!season && ApplicationManager::instance) ApplicationManager::instance->isSavedSeasonSetAside = true;
  return season;
}

// Reports the store's latest refusal, so it belongs right after the save that failed.
std::string WhyNotSaved() {
  switch (Prefs().LastRefusal()) {
    case platform::WriteRefusal::NoRoom: return "There is no room left on this device: free some storage";
    case platform::WriteRefusal::NoPermission:
      return "The game may not write to its data folder: check the folder's permissions";
    case platform::WriteRefusal::Other: break;
  }
  return "The device would not store it";
}

}  // namespace tevra
