/*
 * Smooths the time between frames and writes it to a label sized to the screen.
 */
#include "editor/developer/frame_rate.h"

namespace tevra {
namespace {

constexpr float kSmoothing = 0.1f;
constexpr int kPercentOfScreenHeight = 2;
constexpr Color kInk{0, 0, 0.5f, 1};

}  // namespace

void FPSscript::Update() {
  // Closes a tenth of the gap each frame: from 0.020 s, a frame of 0.030 s gives 0.021.
  deltaTime += (RealDeltaTime() - deltaTime) * kSmoothing;
  const int pixels = static_cast<int>(ScreenSize().y) * kPercentOfScreenHeight / 100;
  label->size = static_cast<float>(pixels) / CanvasScale();
  label->color = kInk;
  label->text = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, deltaTime > 0 ? 1 / deltaTime : 0);
}

}  // namespace tevra
