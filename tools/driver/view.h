// What a person sees on the screen. Rectangles are pixels from the top left.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/geometry.h"

namespace tevra {

struct SeenText {
  std::string text;
  Area rect;
  /// The pixels to the em at which it is set, after any shrinking.
  float size = 0;
};

struct SeenControl {
  std::string name;
  std::string label;
  std::string kind;
  Area rect;
  /// A tap at its centre reaches it.
  bool enabled = false;
  /// The chosen one of a set, or a switch that is on.
  bool selected = false;
};

/// In the order of drawing, without what is hidden, transparent, covered or scrolled out of view.
struct View {
  std::string scene;
  std::vector<SeenText> texts;
  std::vector<SeenControl> controls;
};

View LookAtScreen();

/// The parts of the screen that panels cover, as they are when this is made.
class PanelCover {
 public:
  PanelCover();
  /// The pixel is counted from the top left.
  bool Covers(Vec2 pixel) const;

 private:
  std::vector<Area> panels_;
};

}  // namespace tevra
