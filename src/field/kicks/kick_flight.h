// Where a kick is aimed, and how the ball gets there. Kicks go toward +z.
#pragma once

#include "platform/core/math.h"

namespace tevra {

/// The plane of the goal posts.
inline constexpr float kGoalPlane = 61.12f;

Vec3 KickImpulse(Vec3 ball, Vec3 target);

/// Seconds that a kick at goal takes to reach the posts.
float GoalKickSeconds(Vec3 ball);

/// The ball's speed off the boot, for a flight that passes just above the target after that many seconds.
///
/// The impulse alone would cross any distance in under a second, flat through the linemen, and drop a good
/// kick beneath the crossbar. So it is spread over the flight, and the ball gets the loft that gravity will
/// take from it on the way. Its line over the ground stays the impulse's.
Vec3 LaunchVelocity(Vec3 impulse, float seconds);

}  // namespace tevra
