// On which side of a player a point lies, given its yaw from his facing in [0, 360).
#pragma once

#include "frame/enum_data.h"

namespace tevra {

using EnumData::Direction;

/// Front, Right or Left, where the front reaches `front` degrees to either side.
inline Direction SideOf(float yaw, float front) {
  if (yaw < front || yaw > 360 - front) return Direction::Front;
  return yaw > front && yaw < 180 ? Direction::Right : Direction::Left;
}

/// Front, Right, Back or Left.
inline Direction QuarterOf(float yaw) {
  if (yaw < 70 || yaw > 290) return Direction::Front;
  if (yaw > 70 && yaw < 100) return Direction::Right;
  return yaw > 100 && yaw < 250 ? Direction::Back : Direction::Left;
}

}  // namespace tevra
