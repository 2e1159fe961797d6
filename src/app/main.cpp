#include <random>
#include <thread>

#include "app/application.h"
#include "platform/shell/window.h"

namespace tevra {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr Duration kBackgroundPoll{0.1};
// Sleeping right up to the frame's end would now and then miss the display's refresh.
constexpr Duration kWakeEarly{0.0005};

void Play(const Options& options) {
  EngineConfig config = ConfigFor(options);
  Window window("Tevra", options.size);
  config.seed = options.seed.value_or(std::random_device()());
  config.screen_size = window.PixelSize();
  config.sound = SoundOutput::Device;
  Application application(std::move(config), options.scene);
  Engine& engine = application.engine();

  for (Clock::time_point began = Clock::now(); !engine.quit_requested;) {
    window.PumpEvents();
    const Duration elapsed = Clock::now() - began;
    began = Clock::now();
    if (window.IsInBackground()) {
      std::this_thread::sleep_for(kBackgroundPoll);
      continue;
    }
    engine.Step(elapsed.count());
    window.Show();
    const Duration frame{1.0 / std::max(options.fps.value_or(engine.target_frame_rate), 1)};
    std::this_thread::sleep_until(began + frame - kWakeEarly);
  }
}

}  // namespace
}  // namespace tevra

int main(int argc, char** argv) {
  return tevra::RunProgram(argc, argv, "Tevra: learn to read a defence.", tevra::Play);
}
