#pragma once

#include "platform/scene/object.h"

namespace tevra::platform {

/// Points of the world that pull a figure's hands, knees and gaze away from the clip. A weight of 0 is off.
struct IkGoals {
  struct Hand {
    Vec3 position;
    Quat rotation;
    float position_weight = 0;
    float rotation_weight = 0;
  };
  struct Point {
    Vec3 position;
    float weight = 0;
  };

  Hand left_hand, right_hand;
  /// Where the knee points. The foot stays where it is.
  Point left_knee, right_knee;
  Point gaze;
};

/// Bends the posed skeleton below `figure`. It needs the bones Head, and Left and Right UpperArm, Forearm,
/// Hand, UpperLeg, LowerLeg and Foot; a goal whose bones are missing does nothing.
void ReachFor(const IkGoals& goals, Object& figure);

}  // namespace tevra::platform
