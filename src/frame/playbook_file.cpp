/*
 * Saves the scene's main playbook as JSON and loads it back. Saving turns the whole book into
 * text, writes it and then tells the listener. Loading works on a copy, checks that copy for
 * missing records and distant positions, and only then puts it in place of the live book. Both go
 * through ClassReferencesData::instance, which must therefore be set before a save, or before a
 * load that finds a file.
 */
#include "frame/playbook_file.h"

#include "frame/data_registry.h"
#include "frame/records/playbook.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"

namespace tevra {
namespace {

/// Far beyond any spot or route node that a play has. It keeps out what would send a player off for good.
constexpr float kFarthest = 200;

bool IsNear(const Vec3& point) {
  // One infinite or NaN component makes the sum non-finite, so a single test covers all three. The
  // limit applies to each axis and is inclusive: (200, 0, -200) passes and (201, 0, 0) does not.
  return std::isfinite(point.x + point.y + point.z) &&
         glm::all(glm::lessThanEqual(glm::abs(point), Vec3(kFarthest)));
}

// Empty routes pass, since all_of is true for an empty list.
bool IsNear(const PlayBooksData::PlayPlayerData& player) {
  return IsNear(player.Position) &&
         std::ranges::all_of(player.RoutePositions, [](const Vec3& p) { return IsNear(p); }) &&
         std::ranges::all_of(player.CreepRoutePositions, [](const Vec3& p) { return IsNear(p); });
}

/// What makes a book that reads as JSON useless to the editor and the match, or an empty text.
std::string FaultIn(const PlayBooksData& book) {
  // The three tables are looked up by enumeration value, so their sizes must match the
  // enumerations exactly. A shorter table would let a valid value index past its end.
  if (book.playBooks.size() != NamesOf<EnumData::typeOfPlays>().size())
    return "a kind of play has no playbook";
  if (book.levels.size() != NamesOf<EnumData::typesOfDifficulty>().size()) return "a level has no coverages";
  if (book._RouteData.size() != NamesOf<PlayEditorEnums::RouteTypes>().size()) return "a route is missing";
  const auto all_near = [](const std::vector<PlayBooksData::PlayPlayerData>& players) {
    return std::ranges::all_of(players, [](const auto& player) { return IsNear(player); });
  };
  for (const auto& playbook : book.playBooks) {
    for (const auto& play : playbook.plays) {
      for (const auto& formation : play.formationPlayData) {
        if (!all_near(formation.playPlayerData))
          return fmt::format("{} puts a player off the field", formation.Name);
      }
    }
  }
  for (const auto& level : book.levels) {
    for (const auto& coverage : level.coverages) {
      if (!all_near(coverage.playPlayerData))
        return fmt::format("{} puts a player off the field", coverage.Name);
    }
  }
  return "";
}

}  // namespace

bool DataImportExport::SaveFile() {
  DataToExport = ToJson(ClassReferencesData::instance->playBooksData(), JsonStyle::Indented);
  LogInfo("{}", PersistentDataPath());
  try {
    WriteFile(FilePath(), DataToExport + "\n");
    // Reached only when WriteFile has not thrown, so the listener never hears of a failed save.
    // The listener is optional.
    if (written) written(FilePath());
    return true;
  } catch (const std::system_error& error) {
    LogError("The playbook file cannot be written: {}", error.what());
    return false;
  }
}

void DataImportExport::OpenFile() {
  if (path) path(PersistentDataPath());
  if (!FileExists(FilePath())) return;
  PlayBooksData& playbook = ClassReferencesData::instance->playBooksData();
  try {
    try {
      // Parsing and checking touch only this copy. If either throws, the live book has not been
      // changed.
      PlayBooksData filled = playbook;
      FillFromJson(ReadFile(FilePath()), filled);
      if (const std::string fault = FaultIn(filled); !fault.empty()) throw std::runtime_error(fault);
      playbook = std::move(filled);
    } catch (const std::runtime_error& error) {
      // A std::system_error is also a std::runtime_error, so a failed read lands here as well. The
      // outer handler is for what SetFileAside throws, because a handler does not catch exceptions
      // from its own body.
      LogError("The playbook file cannot be read: {}", error.what());
      LogError("It is kept as {}", SetFileAside(FilePath()).string());
    }
  } catch (const std::system_error& error) {
    LogError("It cannot be moved either: {}", error.what());
  }
}

void DataImportExport::Update() {
  // SaveFile stands last so that the short circuit calls it only while all three keys are held.
  if (DeveloperKeyHeld("J") && DeveloperKeyHeld("Left Shift") && DeveloperKeyHeld("F4") && SaveFile()) {
    LogInfo("FIle Saved");
  }
}

}  // namespace tevra
