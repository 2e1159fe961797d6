#pragma once

#include "platform/ui/rect.h"

namespace tevra::platform {

/// Places the active children one after another: a row from the left, a column or grid from the top.
/// A child has its Rect's size, or that of its content; `Rect::grow` shares out what is left. Where the
/// children do not fit, those that are sized by their content give way.
class LayoutGroup : public UiPart {
 public:
  enum class Kind { Row, Column, Grid };

  Kind kind = Kind::Column;
  float gap = 0;
  Insets padding;
  /// Where the children gather when there is room to spare.
  Vec2 align = kCentre;
  /// A child with no size of its own across the group fills that direction, instead of hugging its content.
  bool stretch = true;
  /// A grid's columns are equally wide. A row of it is as high as its highest child, and grows if one does.
  int columns = 1;
};

}  // namespace tevra::platform
