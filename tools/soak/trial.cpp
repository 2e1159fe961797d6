#include "soak/trial.h"

#include "editor/playbook/play_editor.h"
#include "frame/string_constants.h"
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

}  // namespace

Tally RunTrial(const Trial& trial, const std::filesystem::path& folder) {
  if (trial.kind == Trial::Kind::Tour) return Tour(trial, folder);
  auto [tally, digest] = Play(trial, folder / "undrawn", false);
  if (trial.kind == Trial::Kind::Match && trial.seed % kReplayEvery == 1) {
    if (Play(trial, folder / "drawn", true).second != digest)
      throw std::runtime_error("the same seed and inputs gave another match when it was drawn");
    ++tally.replays;
  }
  return tally;
}

}  // namespace tevra
