/*
 * Advances the game in frames of a fixed length and feeds it through the queue of its input
 * service. A gesture queues its events in stages and runs a frame after a stage, so that a press
 * and its release do not fall into the same frame. Drawing is apart from this: it renders
 * offscreen when asked and advances no frame.
 */
#include "driver/driver.h"

#include <ctime>
#include <thread>

#include "platform/shell/offscreen.h"
#include "platform/shell/window.h"

namespace tevra {
namespace {

using Clock = std::chrono::steady_clock;
using enum InputEvent::Kind;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Point(InputEvent::Kind kind, Vec2 point, PointerButton button = PointerButton::Left) {
  // Callers count y from the top and the queue counts it from the bottom: on a screen 720 high,
  // 100 is queued as 620.
  Service<Input>().Queue({kind, {point.x, ScreenSize().y - point.y}, button});
}

std::string KnownKey(const std::string& name) {
  std::string key = CanonicalKeyName(name);
  if (key.empty()) throw std::invalid_argument("no key is called \"" + name + "\"");
  return key;
}

void Keys(InputEvent::Kind kind, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) Service<Input>().Queue({.kind = kind, .text = key});
}

}  // namespace

Driver::Driver(EngineConfig config, const std::string& scene, int fps)
    : application_(std::move(config), scene), frame_seconds_(1.0 / fps) {
  Frame();
}

StepReport Driver::Step(double seconds, bool realtime) {
  StepReport report;
  const std::clock_t cpu_before = std::clock();
  const Clock::time_point start = Clock::now();
  // A positive time runs at least one frame even where it rounds to none: at 60 frames a second,
  // 0.005 seconds is 0.3 of a frame and becomes 1. Zero runs none.
  const int frames = seconds > 0 ? std::max(FramesIn(seconds), 1) : 0;
  while (report.frames < frames && !engine().quit_requested) {
    const Clock::time_point frame_start = Clock::now();
    Frame();
    ++report.frames;
    // Taken before the sleep, so that pacing does not count as frame time.
    report.worst_frame_ms = std::max(report.worst_frame_ms, MillisecondsSince(frame_start));
    // The target is counted from the start of the whole step, so after a slow frame the next
    // sleeps are shorter and the delay does not add up.
    if (realtime)
      std::this_thread::sleep_until(start + std::chrono::duration<double>(report.frames * frame_seconds_));
  }
  report.cpu_ms = 1000.0 * static_cast<double>(std::clock() - cpu_before) / CLOCKS_PER_SEC;
  return report;
}

void Driver::Tap(Vec2 point) {
  Point(PointerDown, point);
  Frame();
  Point(PointerUp, point);
  Frame();
}

void Driver::Drag(const Gesture& gesture) {
  std::vector<std::string> keys;
  // All names are translated before anything is queued, so an unknown one throws while no key or
  // button is down yet.
  std::ranges::transform(gesture.hold, std::back_inserter(keys), KnownKey);
  Keys(KeyDown, keys);
  Point(PointerDown, gesture.from, gesture.button);
  Frame();
  const int frames = std::max(FramesIn(gesture.seconds), 1);
  // Counting from 1 makes the last move use the fraction 1, the end point. The usual 0.2 seconds
  // at 60 frames a second gives 12 moves.
  for (int frame = 1; frame <= frames; ++frame) {
    Point(PointerMove,
          Lerp(gesture.from, gesture.to, static_cast<float>(frame) / static_cast<float>(frames)));
    Frame();
  }
  Point(PointerUp, gesture.to, gesture.button);
  Frame();
  // Released after the frame with the button's release, so the keys are held for the whole drag.
  // No frame follows here; the next one that is run comes after these events.
  Keys(KeyUp, keys);
}

void Driver::Wheel(Vec2 point, float notches) {
  // The wheel event uses its point for the notches, so the place has to be given by a move queued
  // ahead of it.
  Point(PointerMove, point);
  Service<Input>().Queue({InputEvent::Kind::Wheel, {0, notches}});
  Frame();
}

void Driver::Key(const std::string& name) {
  for (const InputEvent::Kind kind : {KeyDown, KeyUp}) {
    Keys(kind, {KnownKey(name)});
    Frame();
  }
}

void Driver::Type(const std::string& text) {
  Service<Input>().Queue({.kind = InputEvent::Kind::Text, .text = text});
  Frame();
}

DrawReport Driver::Draw() {
  const Clock::time_point start = Clock::now();
  const DrawStats stats = DrawOffscreen();
  return {stats, MillisecondsSince(start)};
}

DrawReport Driver::Shot(const std::filesystem::path& file) {
  // The time is taken before the picture is read back and written, so it covers the drawing alone.
  const DrawReport report = Draw();
  WritePng(ReadOffscreen(), file);
  return report;
}

}  // namespace tevra
