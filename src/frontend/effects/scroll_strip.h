#pragma once

#include "platform/ui.h"

namespace tevra {

/// Pages a strip sideways, one step for each press of an arrow. Presses during a slide wait their turn.
class ScrollClass : public Component {
 public:
  void ScrollLeft() { Start(Slide(-1)); }
  void ScrollRight() { Start(Slide(+1)); }

  /// Canvas units, and units a second.
  float ScrollAmount = 0;
  float ScrollSpeed = 0;
  Ref<Rect> ContentObject;
  /// The last page and the present one, from 0.
  int MaxMoveCount = 0;
  int MoveCount = 0;
  /// The presses that wait: -1 for left, +1 for right.
  std::vector<int> DirectionList;
  bool Transitioning = false;
  /// A slide has ended on another page.
  std::function<void(int page)> on_page;

 private:
  Routine Slide(int direction);
  void NextStep() { DirectionList.front() == +1 ? ScrollRight() : ScrollLeft(); }
};

}  // namespace tevra
