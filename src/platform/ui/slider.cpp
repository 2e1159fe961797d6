/*
 * Turns the pointer's place along the track into a value, and places the fill and the handle from
 * that value at each Present, so a direct write to it shows too.
 */
#include "platform/ui/slider.h"

namespace tevra::platform {

void Slider::SetValue(float new_value) {
  if (whole_numbers) new_value = std::round(new_value);
  new_value = std::max(min, std::min(new_value, max));
  // The value is stored before the callback, which may therefore read it. An unchanged value
  // reports nothing.
  if (std::exchange(value, new_value) != new_value && on_changed) on_changed(value);
}

void Slider::Present(Appearance& /*appearance*/) {
  const float share = max > min ? Clamp01((value - min) / (max - min)) : 0;
  if (fill) fill->anchor_max.x = share;
  if (handle) handle->anchor_min.x = handle->anchor_max.x = share;
}

void Slider::OnPointerDown(const PointerEvent& event) {
  if (on_press) on_press();
  OnDrag(event);
}

void Slider::OnPointerUp(const PointerEvent& /*event*/) {
  if (on_release) on_release();
}

void Slider::OnDrag(const PointerEvent& event) {
  Rect& range = track ? *track : Rect::Of(object());
  const float along = range.ToLocal(event.position).x;
  // LastSize is current because ToLocal has just laid the screen out.
  SetValue(Lerp(min, max, along / std::max(range.LastSize().x, 1.0f)));
}

}  // namespace tevra::platform
