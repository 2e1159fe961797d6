#pragma once

#include "platform/ui/ui_part.h"

namespace tevra::platform {

/// Where a widget lies in its parent, in canvas units. The default, and an object with no Rect, fills the
/// parent. The object's local scale and its rotation about z apply around the pivot.
class Rect : public UiPart {
 public:
  /// The object's Rect, added if it has none.
  static Rect& Of(Object& object);

  /// Shares of the parent's size.
  Vec2 anchor_min{0, 0};
  Vec2 anchor_max{1, 1};
  /// A share of the widget's own size.
  Vec2 pivot{0.5f, 0.5f};
  /// Added to the span between the anchors. Where the anchors meet, and in a layout group, it is the size
  /// itself, and 0 stands for the size of the content.
  Vec2 size{0, 0};
  /// Moves the pivot from its place between the anchors, or from its place in a layout group.
  Vec2 offset{0, 0};
  /// Limits on the size. 0 is no limit.
  Vec2 min_size{0, 0};
  Vec2 max_size{0, 0};
  /// Width over height. When it is set it gives the content's size on whichever axis has none.
  float aspect = 0;
  /// In a layout group: this widget's share of the space that is left over.
  float grow = 0;
  /// Placed by its anchors although its parent is a layout group.
  bool floating = false;

  // These lay the screen out, so they are exact but not free. A hidden widget answers as it last lay.
  Vec2 LaidOutSize();
  /// Pixels from the bottom left of the screen.
  Area ScreenArea();
  /// From a pixel to this widget's units, counted from its bottom left corner.
  Vec2 ToLocal(Vec2 pixel);
  /// The size that the last layout gave it.
  Vec2 LastSize() const { return laid_out_size_; }

 private:
  friend class UiLayout;
  Vec2 laid_out_size_;
  Transform2D transform_;
};

}  // namespace tevra::platform
