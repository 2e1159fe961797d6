#pragma once

#include <vector>

#include "platform/ui/ui_part.h"

namespace tevra::platform {

/// A smooth line through points of its widget.
class Polyline : public Graphic {
 public:
  /// Shares of the widget's size, or with `relative` off, units from its bottom left corner.
  std::vector<Vec2> points;
  bool relative = true;
  float width = 3;
  bool closed = false;

  void Paint(UiMesh& mesh, Vec2 size) override;
};

}  // namespace tevra::platform
