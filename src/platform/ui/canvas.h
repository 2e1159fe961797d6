#pragma once

#include "platform/ui/rect.h"

namespace tevra::platform {

/// Every canvas has at least this many units on both axes, and exactly this many on one of them.
inline const Vec2 kLeastCanvasSize{1280, 720};

/// Pixels to a canvas unit.
float CanvasScale();
/// The screen in canvas units.
Vec2 CanvasSize();

/// The root of a tree of widgets. It covers the screen, also when it is a child of another widget.
class Canvas : public UiPart {
 public:
  explicit Canvas(int order = 0) : sort_order(order) {}
  /// The live canvases, in the order in which they were enabled.
  static const std::vector<Canvas*>& All() { return live_; }

  /// A higher one is drawn over a lower one.
  int sort_order;

 private:
  void OnEnable() override;
  void OnDisable() override;

  static inline std::vector<Canvas*> live_;
};

/// Fades, locks or lets the pointer through a widget and everything below it.
class CanvasGroup : public UiPart {
 public:
  void Present(Appearance& appearance) override;

  float alpha = 1;
  bool interactable = true;
  bool blocks_pointer = true;
};

/// Cuts the children off at the widget's edges.
class ClipChildren : public UiPart {
 public:
  void Present(Appearance& appearance) override { appearance.clips = true; }
};

}  // namespace tevra::platform
