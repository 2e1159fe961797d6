// Plays the game with no display, and prints each performance budget beside what was measured.
#include <fmt/format.h>

#include <sched.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "benchmark/measurements.h"
#include "benchmark/meters.h"
#include "platform/scene/engine.h"

namespace tevra {
namespace {

// The label of kGrowth names the 20th match, so the two have to change together.
constexpr int kMemoryMatches = 20;
/// The budgets are set for a machine of this many cores.
constexpr int kBudgetCores = 8;

// One promise about performance. The limit itself still meets it, on either side.
struct Budget {
  const char* what;
  enum { AtMost, AtLeast } side;
  double limit;
  const char* unit = "";
};

constexpr Budget kFirstFrame{"Start to first frame", Budget::AtMost, 1000, "ms"};
constexpr Budget kMatchScene{"Loading the match scene", Budget::AtMost, 1000, "ms"};
constexpr Budget kWholeGame{"Undrawn quick game against real time", Budget::AtLeast, 200, "x"};
constexpr Budget kLiveMean{"Live-play logic, mean", Budget::AtMost, 0.3, "ms"};
constexpr Budget kLiveTail{"Live-play logic, 99th percentile", Budget::AtMost, 1, "ms"};
constexpr Budget kLineUp{"Formation to teams standing, worst", Budget::AtMost, 16, "ms"};
constexpr Budget kDrawCalls{"Most draw calls in a frame", Budget::AtMost, 200};
constexpr Budget kTriangles{"Most triangles in a frame", Budget::AtMost, 100'000};
constexpr Budget kFrameRate{"Drawn play, slowest stadium and view", Budget::AtLeast, 30, "fps"};
constexpr Budget kPeakMemory{"Peak memory while drawing", Budget::AtMost, 400, "MB"};
constexpr Budget kGrowth{"Memory growth, 2nd to 20th match", Budget::AtMost, 5, "%"};
constexpr Budget kAssets{"Assets", Budget::AtMost, 60, "MB"};

// Prints one line of the table. A missed budget shows in this line only, as RunBenchmark returns
// nothing.
void PrintRow(const Budget& budget, double value, const std::string& note = "") {
  const bool at_most = budget.side == Budget::AtMost;
  const bool met = at_most ? value <= budget.limit : value >= budget.limit;
  // Small values get more decimals: 0.25 prints as 0.250, 16.4 as 16.4 and 812 as 812. Negative
  // values, such as a shrinking memory, get three.
  const int decimals = value < 1 ? 3 : value < 100 ? 1 : 0;
  fmt::print("{:<38} {} {:>6} {:<3} {:>9.{}f} {:<3}  {:<6}  {}\n", budget.what,
             at_most ? "<=" : ">=", budget.limit, budget.unit, value, decimals, budget.unit,
             met ? "met" : "MISSED", note);
  // Each measurement can take long, so a row is pushed out at once, even into a pipe or a file.
  std::fflush(stdout);
}

void Print(const LoadingTimes& times) {
  PrintRow(kFirstFrame, times.first_frame_ms);
  PrintRow(kMatchScene, times.match_scene_ms);
}

void Print(const LogicTimes& times) {
  PrintRow(kWholeGame, times.times_real_time);
  PrintRow(kLiveMean, Mean(times.live_frames_ms), fmt::format("{} frames", times.live_frames_ms.size()));
  PrintRow(kLiveTail, Percentile(times.live_frames_ms, 99));
  // The 100th percentile is the largest value, hence the worst line-up.
  PrintRow(kLineUp, Percentile(times.line_ups_ms, 100),
           fmt::format("mean {:.1f} ms over {} plays", Mean(times.line_ups_ms), times.line_ups_ms.size()));
}

void Print(const DrawingCosts& costs) {
  PrintRow(kDrawCalls, costs.draw_calls.value,
           fmt::format("of {} frames; {}", costs.frames, costs.draw_calls.place));
  PrintRow(kTriangles, costs.triangles.value, costs.triangles.place);
  // These are milliseconds a frame, so the least is the fastest. The list must not be empty.
  const auto [fastest, slowest] = std::ranges::minmax(costs.frame_ms, {}, &Record::value);
  // Turns the time into a rate: 25 ms a frame is 40 fps, which meets the budget of 30.
  PrintRow(kFrameRate, 1000 / slowest.value,
           fmt::format("{}; the fastest of {} has {:.0f} fps", slowest.place, costs.frame_ms.size(),
                       1000 / fastest.value));
}

void PrintMemory(const std::vector<double>& after_match) {
  // Growth is measured from the second match, so at least two are needed, or at() throws. From 200
  // MB to 208 MB is 4 %.
  const double second = after_match.at(1);
  PrintRow(kPeakMemory, PeakResidentMegabytes(), "the software renderer's included");
  PrintRow(kGrowth, 100 * (after_match.back() / second - 1),
           fmt::format("{:.0f} to {:.0f} MB on the menu, with short quarters", second, after_match.back()));
}

/// On a larger machine, keeps the benchmark and the software renderer's threads to the budgets' cores. Gives
/// the number of cores in use.
int KeepToBudgetCores() {
  cpu_set_t allowed;
  // If the allowed cores cannot be read, nothing is restricted, and the machine's own count is the
  // best answer.
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
    return static_cast<int>(std::thread::hardware_concurrency());
  cpu_set_t kept;
  CPU_ZERO(&kept);
  int count = 0;
  // Takes the lowest-numbered cores that the process may use: of 4 to 15 it keeps 4 to 11, and of
  // only four it keeps all four.
  for (int cpu = 0; cpu < CPU_SETSIZE && count < kBudgetCores; ++cpu) {
    if (CPU_ISSET(cpu, &allowed)) {
      CPU_SET(cpu, &kept);
      ++count;
    }
  }
  // On failure the process still runs on all the cores it was allowed, so that is the number
  // reported.
  if (sched_setaffinity(0, sizeof kept, &kept) != 0) return CPU_COUNT(&allowed);
  // The renderer counts the machine's cores, not the ones it may use.
  setenv("LP_NUM_THREADS", std::to_string(count).c_str(), 0);
  // The 0 in the call above keeps a value already set in the environment.
  return count;
}

void RunBenchmark(const Options& options) {
  // Comes before any measurement, because threads inherit the affinity of the thread that starts
  // them; those already running would keep their old cores.
  const int cores = KeepToBudgetCores();
  // The sound library's own null output mixes as a device would, and is silent on any machine.
  setenv("ALSOFT_DRIVERS", "null", 1);
  // Taken before the benchmark adds load of its own, so that the closing note can show whether the
  // machine was already busy.
  const double load_before = LoadAverage();
  fmt::print("{:<38} {:<13} {:>9}\n", "What", "Budget", "Measured");
  Print(MeasureLoading(options));
  Print(MeasureLogic(options));
  Print(MeasureDrawing(options));
  // The matches are played before PrintMemory starts, so the peak that it reads includes them.
  PrintMemory(MeasureMemory(options, kMemoryMatches));
  PrintRow(kAssets, FolderMegabytes(platform::EngineConfig::DefaultAssetsDir()));
  fmt::print(
      "\nNot measured here: a clean build, and ./test once built (5 minutes each). Time those by hand.\n"
      "Drawn at {}x{}. Load {:.1f} before and {:.1f} after, on {} of the machine's {} cores.\n"
      "Loading and frame rate are wall time, and suffer on a busy machine; the undrawn figures are thread "
      "time.\n",
      options.size.x, options.size.y, load_before, LoadAverage(), cores, std::thread::hardware_concurrency());
}

}  // namespace
}  // namespace tevra

int main(int argc, char** argv) {
  return tevra::RunProgram(argc, argv, "Measures Tevra against its performance budgets.",
                           tevra::RunBenchmark);
}
