/*
 * Gives buttons their pressed and disabled looks and runs their actions on a click. A toggle keeps
 * its state in the button's selected flag and changes it before the ordinary click handling.
 */
#include "platform/ui/button.h"

#include "platform/ui/text.h"
#include "platform/ui/ui_events.h"

namespace tevra::platform {
namespace {

constexpr Color kPressedTint{0.78f, 0.78f, 0.78f};
constexpr Color kDisabledTint{0.5f, 0.52f, 0.58f};
constexpr float kPressedSink = 2;

}  // namespace

void Button::SetSelected(bool selected) {
  // Stores the new state first, so that the callback already sees it, and stays quiet when nothing
  // changed.
  if (std::exchange(selected_, selected) != selected && show_selected) show_selected(selected);
}

void Button::SetLabel(std::string label) { object().GetBelow<Text>()->text = std::move(label); }

void Button::Present(Appearance& appearance) {
  if (!shows_state) return;
  if (!interactable) {
    // Tested before the press, so a disabled button never sinks.
    appearance.tint = appearance.tint * kDisabledTint;
  } else if (IsPressed()) {
    appearance.tint = appearance.tint * kPressedTint;
    appearance.shift.y -= kPressedSink;
  }
}

void Button::OnClick(const PointerEvent& /*event*/) {
  if (const Action& sound = Service<UiEvents>().click_sound; sound && !silent) sound();
  // A copy, since the action may replace itself.
  if (const Action action = on_click) action();
}

void Toggle::SetOn(bool on) {
  if (on == IsOn()) return;
  SetSelected(on);
  if (on_changed) on_changed(on);
}

void Toggle::OnClick(const PointerEvent& event) {
  // Comes first, so that `on_changed` runs before the click sound, and `on_click` finds the new
  // state.
  SetOn(!IsOn());
  Button::OnClick(event);
}

}  // namespace tevra::platform
