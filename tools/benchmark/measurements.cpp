#include "benchmark/measurements.h"

#include <ctime>

#include "benchmark/meters.h"
#include "benchmark/quick_games.h"
#include "driver/match_player.h"
#include "field/play_context.h"
#include "match/match_clocks.h"

namespace tevra {
namespace {

using enum EnumData::typesOfDifficulty;
using enum EnumData::typesOfView;

constexpr int kShortQuarterSeconds = 20;
constexpr double kSecondsBetweenSamples = 1.5;
constexpr double kSecondsBetweenMemoryFrames = 30;
/// After a match, memory is measured on the menu once it has been drawn this often: the software renderer
/// lets go of what the match's last frames needed only over many frames after them.
constexpr int kMenuFramesBeforeMeasuring = 60;
constexpr double kSecondsBetweenMenuFrames = 0.1;
constexpr size_t kTimedFrames = 60;

bool TeamsAreOut() { return !Match().DefencePlayerParent->Children().empty(); }
bool IsPlayRunning() {
  return TeamsAreOut() && Match().BallSnapped && IsBallLive() && !*GameController::IsPaused;
}

/// Plays the open match to its end with short quarters, and calls `sample` at that interval.
void PlayShortMatch(MatchPlayer& player, double interval, const std::function<void()>& sample) {
  double due = RealTime();
  player.PlayUntil([&] {
    TimerManager::instance->totalTimeInSeconds = kShortQuarterSeconds;
    if (RealTime() >= due) {
      due = RealTime() + interval;
      sample();
    }
    return false;
  });
}

std::string Moment() {
  if (!TeamsAreOut()) return "between plays";
  if (*GameController::IsPaused) return "freeze";
  return Match().BallSnapped ? "play" : "line-up";
}

void DrawMatch(QuickGames& run, const MatchSetup& setup, DrawingCosts& costs) {
  const std::string place =
      fmt::format("{}, {} view", NameOf(setup.level), setup.view == BOXVIEW ? "box" : "helmet");
  const auto draw = [&] {
    const DrawStats stats = run.game().Draw().stats;
    const auto keep_highest = [&](Record& record, double value) {
      if (value > record.value) record = {value, place + ", " + Moment()};
    };
    keep_highest(costs.draw_calls, stats.draw_calls);
    keep_highest(costs.triangles, stats.triangles);
    ++costs.frames;
  };

  run.EnterMatch(setup);
  // The intro is the same in both views.
  MatchPlayer player(run.game(), {.skips_intro = setup.view != BOXVIEW});
  std::vector<double> frames_ms;
  PlayShortMatch(player, kSecondsBetweenSamples, [&] {
    draw();
    while (frames_ms.size() < kTimedFrames && IsPlayRunning()) {
      const double start = WallMilliseconds();
      run.game().Frame();
      draw();
      frames_ms.push_back(WallMilliseconds() - start);
    }
  });
  if (!frames_ms.empty()) costs.frame_ms.push_back({Mean(frames_ms), place});
}

}  // namespace

LoadingTimes MeasureLoading(const Options& options) {
  // What the process has used so far went into loading its libraries.
  const double launch_ms = 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
  const double start = WallMilliseconds();
  QuickGames run(options);
  run.game().Draw();
  LoadingTimes times{.first_frame_ms = launch_ms + WallMilliseconds() - start};
  times.match_scene_ms = run.EnterMatch();
  times.match_scene_ms += run.game().Draw().draw_ms;
  return times;
}

LogicTimes MeasureLogic(const Options& options) {
  QuickGames run(options);
  run.EnterMatch();
  const FrameClock& clock = run.game().engine().clock();
  const double game_start = RealTime();
  const double thread_start = ThreadMilliseconds();

  LogicTimes times;
  double last_look = thread_start;
  int64_t last_frame = clock.frame;
  bool were_out = false;
  bool lining_up = false;
  MatchPlayer(run.game()).PlayUntil([&] {
    const double spent = ThreadMilliseconds() - last_look;
    const int64_t frames = clock.frame - std::exchange(last_frame, clock.frame);
    if (frames > 0) {
      if (lining_up) times.line_ups_ms.back() += spent;
      lining_up = !std::exchange(were_out, TeamsAreOut()) && TeamsAreOut();
      if (lining_up) times.line_ups_ms.push_back(spent);
      // Several frames at once are a gesture of the scripted player.
      if (frames == 1 && IsPlayRunning()) times.live_frames_ms.push_back(spent);
    }
    last_look = ThreadMilliseconds();
    return false;
  });
  times.times_real_time = 1000 * (RealTime() - game_start) / (ThreadMilliseconds() - thread_start);
  return times;
}

DrawingCosts MeasureDrawing(const Options& options) {
  QuickGames run(options);
  DrawingCosts costs;
  for (const auto level : {Rookie, Collegiate, AllPro}) {
    for (const auto view : {BOXVIEW, HELMETVIEW}) DrawMatch(run, {level, view}, costs);
  }
  if (costs.frame_ms.empty()) throw std::runtime_error("no play was drawn");
  return costs;
}

std::vector<double> MeasureMemory(const Options& options, int matches) {
  QuickGames run(options);
  std::vector<double> megabytes;
  for (int match = 0; match < matches; ++match) {
    run.EnterMatch();
    MatchPlayer player(run.game(), Habits::Well(), match);
    PlayShortMatch(player, kSecondsBetweenMemoryFrames, [&] { run.game().Draw(); });
    // Every match is measured at the same place, with the menu built and the match's scene gone, and with
    // the renderer no longer holding what the match's last frame needed.
    for (int frame = 0; frame < kMenuFramesBeforeMeasuring; ++frame) {
      run.game().Step(kSecondsBetweenMenuFrames);
      run.game().Draw();
    }
    megabytes.push_back(ResidentMegabytes());
  }
  return megabytes;
}

}  // namespace tevra
