#pragma once

#include "platform/scene/object.h"
#include "platform/ui/geometry.h"

namespace tevra::platform {

class UiMesh;

/// How a widget and everything below it is shown, on top of what the layout decides.
struct Appearance {
  Color tint;
  Vec2 shift{0, 0};
  Vec2 scale{1, 1};
  /// Degrees, counter-clockwise.
  float turn = 0;
  bool interactable = true;
  bool takes_pointer = true;
  /// The children are cut off at this widget's edges.
  bool clips = false;
};

/// A component that has a say in a widget. Nothing is laid out until the screen is drawn, touched or asked
/// about, so fields may be changed freely and a screen that nobody looks at costs nothing. For the same
/// reason these methods must not change the game.
class UiPart : public Component {
 public:
  /// Before the layout: brings the widget's looks in line with its fields.
  virtual void Present(Appearance& /*appearance*/) {}
  virtual float ContentWidth() { return 0; }
  virtual float ContentHeight(float /*width*/) { return 0; }
  /// Beneath the children, and over them.
  virtual void Paint(UiMesh& /*mesh*/, Vec2 /*size*/) {}
  virtual void PaintOver(UiMesh& /*mesh*/, Vec2 /*size*/) {}
  /// Whether a press on the widget stops here rather than reaching what is behind it.
  virtual bool BlocksPointer() const { return false; }
};

/// Something visible.
class Graphic : public UiPart {
 public:
  bool BlocksPointer() const override { return blocks_pointer; }

  Color color;
  bool blocks_pointer = false;
};

}  // namespace tevra::platform
