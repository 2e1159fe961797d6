// What the user is doing in this frame. The window, or a script, queues the news; the engine reads it once a
// frame.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "platform/scene/engine.h"

namespace tevra::platform {

/// The first finger counts as the left button.
enum class PointerButton { Left, Right, Middle };

struct InputEvent {
  enum class Kind { PointerMove, PointerDown, PointerUp, Wheel, KeyDown, KeyUp, Text };
  Kind kind = Kind::PointerMove;
  /// Pixels from the bottom left; for the wheel, notches (up is positive).
  Vec2 position;
  PointerButton button = PointerButton::Left;
  /// The key's name as SDL gives it ("Escape", "Left Shift", "F4", "S"), or the typed text.
  std::string text;
};

class Input : public EngineService {
 public:
  void Queue(InputEvent event) { queue_.push_back(std::move(event)); }
  /// A button changes at most once a frame, so even the quickest tap is seen as a press and then a release.
  void ReadQueue();

  /// Pixels from the bottom left.
  Vec2 Pointer() const { return pointer_; }
  Vec2 Wheel() const { return wheel_; }
  bool Pressed(PointerButton button = PointerButton::Left) const {
    return State(button).changed && Held(button);
  }
  bool Held(PointerButton button = PointerButton::Left) const { return State(button).held; }
  bool Released(PointerButton button = PointerButton::Left) const {
    return State(button).changed && !Held(button);
  }

  /// Went down in this frame. A key that repeats because it is held does not count again.
  bool KeyPressed(std::string_view name) const;
  bool KeyHeld(std::string_view name) const;
  /// This frame's events in order, key repeats and typed text included.
  const std::vector<InputEvent>& Events() const { return events_; }

 private:
  struct ButtonState {
    bool held = false;
    bool changed = false;
  };
  const ButtonState& State(PointerButton button) const { return buttons_[static_cast<int>(button)]; }
  void Apply(const InputEvent& event);

  std::deque<InputEvent> queue_;
  std::vector<InputEvent> events_;
  Vec2 pointer_;
  Vec2 wheel_;
  std::array<ButtonState, 3> buttons_;
  std::vector<std::string> keys_held_;
  std::vector<std::string> keys_pressed_;
};

/// Keys that act only under --developer.
inline bool DeveloperKeyPressed(std::string_view name) {
  return IsDeveloper() && Service<Input>().KeyPressed(name);
}
inline bool DeveloperKeyHeld(std::string_view name) {
  return IsDeveloper() && Service<Input>().KeyHeld(name);
}

}  // namespace tevra::platform
