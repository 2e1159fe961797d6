/*
 * Turns the queued events into one frame's input state. ReadQueue clears what belonged to the last
 * frame, then feeds events to Apply until a button changes; the rest wait for the next frame.
 */
#include "platform/scene/input.h"

#include <algorithm>

namespace tevra::platform {

void Input::ReadQueue() {
  events_.clear();
  keys_pressed_.clear();
  wheel_ = {};
  for (ButtonState& button : buttons_) button.changed = false;
  // Reading stops at a press or release, so that it is seen where it happened.
  while (!queue_.empty() && std::ranges::none_of(buttons_, &ButtonState::changed)) {
    Apply(events_.emplace_back(std::move(queue_.front())));
    queue_.pop_front();
  }
}

void Input::Apply(const InputEvent& event) {
  using enum InputEvent::Kind;
  switch (event.kind) {
    case PointerDown:
    case PointerUp: {
      ButtonState& button = buttons_[static_cast<int>(event.button)];
      const bool held = event.kind == PointerDown;
      // The new state is built before it is stored, so the held on the right is still the old
      // value. A second down in a row is no change, and reading goes on.
      button = {.held = held, .changed = button.held != held};
      [[fallthrough]];
    }
    case PointerMove: pointer_ = event.position; break;
    case Wheel: wheel_ += event.position; break;
    case KeyDown:
      if (KeyHeld(event.text)) break;
      keys_held_.push_back(event.text);
      keys_pressed_.push_back(event.text);
      break;
    // A key that goes down and up in one frame stays in keys_pressed_, though it is no longer
    // held.
    case KeyUp: std::erase(keys_held_, event.text); break;
    case Text: break;
  }
}

bool Input::KeyPressed(std::string_view name) const { return std::ranges::count(keys_pressed_, name) > 0; }

bool Input::KeyHeld(std::string_view name) const { return std::ranges::count(keys_held_, name) > 0; }

}  // namespace tevra::platform
