/*
 * Fits the canvas to the screen, keeps the list of enabled canvases and lets a group alter the
 * appearance passed to it.
 */
#include "platform/ui/canvas.h"

#include "platform/ui/ui_events.h"

namespace tevra::platform {

float CanvasScale() {
  // The floor of 1 keeps the scale above 0, as CanvasSize divides by it. Taking the smaller scale
  // keeps both sides of the canvas at least at the least size.
  const Vec2 scales = glm::max(ScreenSize(), 1.0f) / kLeastCanvasSize;
  return std::min(scales.x, scales.y);
}

Vec2 CanvasSize() { return ScreenSize() / CanvasScale(); }

void Canvas::OnEnable() {
  Service<UiEvents>();  // The first canvas starts the handing out of input.
  live_.push_back(this);
}

void Canvas::OnDisable() { std::erase(live_, this); }

void CanvasGroup::Present(Appearance& appearance) {
  // Multiplies and combines with what is already there, so a group can fade or block but never
  // undo an earlier restriction.
  appearance.tint.a *= Clamp01(alpha);
  appearance.interactable &= interactable;
  appearance.takes_pointer &= blocks_pointer;
}

}  // namespace tevra::platform
