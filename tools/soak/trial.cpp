#include "soak/trial.h"

#include "editor/playbook/play_editor.h"
#include "frame/scene_names.h"
#include "soak/visitor.h"

namespace tevra {
namespace {

constexpr std::array<const char*, 4> kTourStarts{StringConstants::MAIN_MENU_UI_SCENE, PlayEditor::kSceneName,
                                                 StringConstants::VIRTUAL_COACH_SCENE,
                                                 GameController::kSceneName};
constexpr int kTourInputs = 1000;
/// Every so many matches are played a second time, and drawn.
constexpr int kReplayEvery = 10;

Tally Tour(const Trial& trial, const std::filesystem::path& folder) {
  Visitor visitor(trial, folder, kTourStarts[trial.seed % kTourStarts.size()]);
  visitor.Wander(kTourInputs);
  return visitor.tally();
}

std::pair<Tally, uint64_t> Play(const Trial& trial, const std::filesystem::path& folder, bool drawn) {
  Visitor visitor(trial, folder);
  visitor.draws = drawn;
  visitor.PlayThrough();
  return {visitor.tally(), visitor.digest()};
}

/// What the game has fetched and kept: team bundles in their cache and videos.
int DownloadsIn(const std::filesystem::path& folder) {
  int downloads = 0;
  if (!std::filesystem::exists(folder)) return downloads;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::filesystem::path& file = entry.path();
    if (entry.is_regular_file() && (file.parent_path().filename() == "Bundles" ||
                                    file.extension() == ".mp4" || file.extension() == ".hop"))
      ++downloads;
  }
  return downloads;
}

}  // namespace

Tally RunTrial(const Trial& trial, const std::filesystem::path& folder) {
  if (trial.kind == Trial::Kind::Tour) {
    Tally tally = Tour(trial, folder);
    tally.downloads = DownloadsIn(folder);
    return tally;
  }
  const bool replayed = trial.kind == Trial::Kind::Match && trial.seed % kReplayEvery == 1;
  // How long the server takes is not the game's to repeat, so a match that is played twice is played offline.
  Trial played = trial;
  if (replayed) played.server.clear();
  auto [tally, digest] = Play(played, folder / "undrawn", false);
  tally.downloads = DownloadsIn(folder / "undrawn");
  if (replayed) {
    if (Play(played, folder / "drawn", true).second != digest)
      throw std::runtime_error("the same seed and inputs gave another match when it was drawn");
    ++tally.replays;
  }
  return tally;
}

}  // namespace tevra
