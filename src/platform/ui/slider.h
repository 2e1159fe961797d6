#pragma once

#include "platform/ui/pointer_handler.h"

namespace tevra::platform {

/// A value chosen along the widget's width.
class Slider : public PointerHandler {
 public:
  /// Writing `value` moves the slider without calling `on_changed`; SetValue calls it.
  float value = 0;
  float min = 0;
  float max = 1;
  bool whole_numbers = false;
  void SetValue(float new_value);
  std::function<void(float)> on_changed;
  /// The finger comes down, before the value changes; and it lifts.
  std::function<void()> on_press, on_release;

  /// The track is the handle's parent. The fill spans it up to the value.
  Ref<Rect> track, fill, handle;

  void Present(Appearance& appearance) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  bool TakesDrag(Vec2 /*direction*/) const override { return true; }
  void OnDrag(const PointerEvent& event) override;
  std::string_view Kind() const override { return "slider"; }
};

}  // namespace tevra::platform
