/*
 * Lets one slide run at a time and queues the presses that come meanwhile. A finished slide starts
 * the next through NextStep, and a step refused at either end still passes the turn on.
 */
#include "frontend/effects/scroll_strip.h"

namespace tevra {

Routine ScrollClass::Slide(int direction) {
  if (Transitioning) {
    DirectionList.push_back(direction);
    co_return;
  }
  Transitioning = true;
  // A queued step leaves the list only here, once its turn has come.
  if (const auto waiting = std::ranges::find(DirectionList, direction); waiting != DirectionList.end()) {
    DirectionList.erase(waiting);
  }
  if (direction < 0 ? MoveCount > 0 : MoveCount < MaxMoveCount) {
    LogInfo("{}", direction < 0 ? "TransitionLeft" : "TransitionRight");
    const float target = ContentObject->offset.x - static_cast<float>(direction) * ScrollAmount;
    while (ContentObject->offset.x != target) {
      ContentObject->offset.x = MoveTowards(ContentObject->offset.x, target, ScrollSpeed * DeltaTime());
      co_await EndOfFrame();
    }
    MoveCount += direction;
    if (on_page) on_page(MoveCount);
  }
  // Must be cleared before NextStep, or the next slide would queue itself again.
  Transitioning = false;
  if (!DirectionList.empty()) NextStep();
}

}  // namespace tevra
