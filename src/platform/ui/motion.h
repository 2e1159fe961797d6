// Widgets that move.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/ui/ui_part.h"

namespace tevra::platform {

enum class TweenClock { Game, Real };

/// Fast at first; and the same, overshooting a little.
float EaseOut(float t);
float EaseOutBack(float t);

/// Calls `apply` now and once a frame, with a share that rises evenly from 0 to exactly 1.
/// Name the function in a variable before `co_await`ing this, if it captures by value.
Routine Tween(float seconds, std::function<void(float)> apply, TweenClock clock = TweenClock::Real);
/// Takes the object's CanvasGroup, added if need be, to that opacity.
Routine FadeTo(Ref<Object> object, float alpha, float seconds, TweenClock clock = TweenClock::Real);

/// Plays whenever its widget is shown, in real time. It is only a look: the widget's fields stay as they are.
class Entrance : public UiPart {
 public:
  /// Where and how large the widget is when it begins to fade in.
  Vec2 from{0, 0};
  float from_scale = 1;
  float seconds = 0.22f;
  float delay = 0;

  void Replay();
  void Present(Appearance& appearance) override;

 private:
  void OnEnable() override { Replay(); }
  double began_at_ = 0;
};

/// Goes on for as long as its widget is shown, in real time. It too is only a look.
class LoopingMotion : public UiPart {
 public:
  float period = 1.5f;
  /// Whole turns in a period, clockwise.
  float spin = 0;
  /// How far the opacity, the size and the place swing.
  float blink = 0;
  float swell = 0;
  Vec2 sway{0, 0};

  void Present(Appearance& appearance) override;
};

/// Animations by name. Starting one stops the one before.
class UiAnimator : public Component {
 public:
  /// Each entry makes the routine: `animator.clips["Open"] = [panel] { return FadeTo(panel, 1, 0.3f); };`
  std::map<std::string, std::function<Routine()>, std::less<>> clips;

  /// An unknown name, or an inactive object, does nothing.
  void SetTrigger(std::string_view name);
  bool IsPlaying() const { return playing_.IsRunning(); }

 private:
  RoutineHandle playing_;
};

}  // namespace tevra::platform
