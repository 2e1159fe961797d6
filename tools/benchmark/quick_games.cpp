#include "benchmark/quick_games.h"

#include "benchmark/meters.h"
#include "frame/game_modes.h"
#include "frame/settings_keys.h"
#include "match/game_controller.h"
#include "platform/storage/settings_store.h"

namespace tevra {
namespace {

constexpr double kPatienceSeconds = 30;
/// Long enough for a screen to slide into place.
constexpr double kSlideSeconds = 1;

// With sound, as the game itself runs: decoded clips and the mixer take memory and time too.
EngineConfig OfflineConfig(Options options, const std::filesystem::path& data_dir) {
  options.data_dir = data_dir;
  options.settings["server"] = "";
  EngineConfig config = ConfigFor(options);
  config.sound = SoundOutput::Device;
  return config;
}

}  // namespace

QuickGames::QuickGames(Options options) : game_(OfflineConfig(std::move(options), folder_.path())) {}

double QuickGames::EnterMatch(const MatchSetup& setup) {
  if (!std::exchange(past_start_panel_, true)) Tap("Start");
  Prefs().SetInt(StringConstants::SelectedCameraView, setup.view == EnumData::typesOfView::BOXVIEW);
  Tap("Quick Game");
  Tap("Continue");
  for (const double deadline = RealTime() + kPatienceSeconds; RealTime() < deadline;) {
    // The loading screen puts a quick game on the lowest level, and so in the smallest stadium.
    GameModes::Instance().SelectedDiffcultyLevel = setup.level;
    const double start = WallMilliseconds();
    game_.Frame();
    if (GameController::Instance) return WallMilliseconds() - start;
  }
  throw std::runtime_error("the match did not open");
}

void QuickGames::Tap(const std::string& control) {
  for (double waited = 0; waited < kPatienceSeconds; waited += kSlideSeconds) {
    game_.Step(kSlideSeconds);
    for (const SeenControl& seen : LookAtScreen().controls) {
      if (seen.enabled && (seen.name == control || seen.label == control))
        return game_.Tap(seen.rect.Centre());
    }
  }
  throw std::runtime_error("cannot tap " + control);
}

}  // namespace tevra
