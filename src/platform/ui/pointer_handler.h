#pragma once

#include <functional>
#include <string>

#include "platform/ui/rect.h"

namespace tevra::platform {

/// Pixels from the bottom left of the screen.
struct PointerEvent {
  Vec2 position;
  /// Since the last event of this press.
  Vec2 delta;
  Vec2 pressed_at;
};

/// Receives the presses on its widget and on the children that have no handler of their own.
/// Derive from it, or add a PointerEvents.
class PointerHandler : public UiPart {
 public:
  bool BlocksPointer() const override { return true; }

  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  /// Released on the widget that was pressed, with no drag in between.
  virtual void OnClick(const PointerEvent& /*event*/) {}

  /// A drag goes to the nearest handler, on the pressed widget or above it, that takes one that way.
  virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
  /// False passes the wheel on upward.
  virtual bool OnWheel(Vec2 /*notches*/) { return false; }

  /// What a script calls this kind of control, and the words on it where they are not simply its texts.
  virtual std::string_view Kind() const { return "area"; }
  virtual std::string Label() const { return {}; }
  bool IsPressed() const;

  bool interactable = true;
};

/// Pointer events as callbacks.
class PointerEvents : public PointerHandler {
 public:
  using Callback = std::function<void(const PointerEvent&)>;
  Callback on_down, on_up, on_click, on_begin_drag, on_drag, on_end_drag;

  void OnPointerDown(const PointerEvent& event) override { Tell(on_down, event); }
  void OnPointerUp(const PointerEvent& event) override { Tell(on_up, event); }
  void OnClick(const PointerEvent& event) override { Tell(on_click, event); }
  bool TakesDrag(Vec2 /*direction*/) const override { return on_begin_drag || on_drag || on_end_drag; }
  void OnBeginDrag(const PointerEvent& event) override { Tell(on_begin_drag, event); }
  void OnDrag(const PointerEvent& event) override { Tell(on_drag, event); }
  void OnEndDrag(const PointerEvent& event) override { Tell(on_end_drag, event); }

 private:
  // By value, since a callback may replace itself.
  static void Tell(Callback callback, const PointerEvent& event) {
    if (callback) callback(event);
  }
};

}  // namespace tevra::platform
