#pragma once

#include <vector>

#include "platform/ui/layout_group.h"
#include "platform/ui/pointer_handler.h"

namespace tevra::platform {

class ScrollView;

/// A widget as it lies on the screen now.
struct UiNode {
  Object* object = nullptr;
  Rect* rect = nullptr;
  LayoutGroup* group = nullptr;
  ScrollView* scroll = nullptr;
  PointerHandler* handler = nullptr;
  std::vector<UiPart*> parts;
  std::vector<UiNode> children;

  /// With what it inherits, once the layout is done.
  Appearance appearance;
  Vec2 content_size;
  Vec2 size;
  /// Its bottom left corner in its parent.
  Vec2 corner;
  Transform2D transform;
  /// Pixels. Nothing of it is seen or touched outside.
  Area clip;

  /// Its Rect, or one that fills the parent.
  const Rect& Placement() const;
  /// The part of the screen that it covers.
  Area VisibleArea() const { return transform.Bounds({{}, size}).Within(clip); }
};

/// Gives a node's descendants their sizes and corners, from its own size.
void ArrangeChildren(UiNode& root);

/// Every widget that is shown, laid out. It holds only until the scene next changes.
class UiLayout {
 public:
  /// What a CanvasGroup hides altogether is left out, unless someone wants to know where it would lie.
  enum class Scope { Shown, AlsoFadedOut };
  explicit UiLayout(Scope scope = Scope::Shown);

  /// From the back to the front.
  const std::vector<UiNode>& canvases() const { return canvases_; }
  /// The front-most widget that stops the pointer at that pixel, and then its ancestors. Empty over nothing.
  std::vector<const UiNode*> HitTest(Vec2 pixel) const;
  /// The handler that a press at that pixel would go to, or null.
  const PointerHandler* PressTarget(Vec2 pixel) const;
  /// Calls `visit` on every widget in the order of drawing.
  void Visit(const std::function<void(const UiNode&)>& visit) const;

 private:
  static void Project(UiNode& node, const UiNode& parent, Area clip);

  std::vector<UiNode> canvases_;
};

}  // namespace tevra::platform
