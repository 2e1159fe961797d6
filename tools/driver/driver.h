#pragma once

#include "app/application.h"
#include "driver/view.h"
#include "platform/render/shader_program.h"
#include "platform/scene/input.h"

namespace tevra {

struct StepReport {
  int frames = 0;
  double cpu_ms = 0;
  double worst_frame_ms = 0;
};

struct DrawReport {
  DrawStats stats;
  double draw_ms = 0;
};

struct Gesture {
  Vec2 from;
  Vec2 to;
  double seconds = 0.2;
  PointerButton button = PointerButton::Left;
  /// Keys that are held meanwhile.
  std::vector<std::string> hold;
};

/// The real game, with no window, worked through its ordinary input. Points are pixels from the top left.
/// Time moves only in Step and during an input.
class Driver {
 public:
  static constexpr int kUsualFps = 60;

  /// Runs the first frame, so that there is a scene to look at. An empty scene is the menu.
  explicit Driver(EngineConfig config, const std::string& scene = "", int fps = kUsualFps);

  Engine& engine() { return application_.engine(); }
  double frame_seconds() const { return frame_seconds_; }

  void Frame() { engine().Step(frame_seconds_); }
  /// At full speed, or else no faster than the wall clock. Stops early if the game quits.
  StepReport Step(double seconds, bool realtime = false);

  void Tap(Vec2 point);
  void Drag(const Gesture& gesture);
  void Wheel(Vec2 point, float notches);
  /// Throws on a name that SDL does not know.
  void Key(const std::string& name);
  void Type(const std::string& text);

  /// Neither changes the game.
  DrawReport Draw();
  DrawReport Shot(const std::filesystem::path& file);

 private:
  int FramesIn(double seconds) const { return static_cast<int>(std::lround(seconds / frame_seconds_)); }

  Application application_;
  double frame_seconds_;
};

}  // namespace tevra
