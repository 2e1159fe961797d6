// The arc of a pass and the catch that meets it. No physics: the ball homes on the catcher's hands.
#pragma once

#include <optional>

#include "platform/core/math.h"

namespace tevra {

struct CatchClip {
  const char* trigger;
  float number;  ///< The animator's "WhichCatch".
};

/// By the catcher's yaw from the way he lined up. Nothing exactly on the border between two clips.
std::optional<CatchClip> CatchForYaw(float yaw);
/// For a pass that finds no earlier choice to keep.
CatchClip FacingCatch();

class PassFlight {
 public:
  struct Tuning {
    float launch_radians = 0;
    /// Yards a second, while the catcher is as far away as he was at the release.
    float speed = 0;
    /// How far ahead of a moving catcher the ball is aimed.
    float lead = 0;
  };

  PassFlight(Vec3 release, Vec3 hands, Tuning tuning);

  /// Flies on toward where the hands are now, and gives the ball's new place. The ball always gets there.
  Vec3 Advance(Vec3 hands, float seconds);
  /// From now on the ball is timed to meet the hands as they close, that many seconds from now.
  void MeetHandsIn(float seconds) { seconds_left_ = seconds; }
  float Speed() const { return speed_; }

 private:
  Tuning tuning_;
  Vec3 release_;
  /// The point of the chord beneath the ball.
  Vec3 base_;
  Vec3 last_hands_;
  float first_length_;
  float speed_;
  std::optional<float> seconds_left_;
};

}  // namespace tevra
