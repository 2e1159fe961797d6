#pragma once

#include "field/rig/player_rig.h"

namespace tevra {

/// A pace of 1 covers this many yards a second, whether the clips carry the player or his agent does.
inline constexpr float kYardsPerPace = 2;
/// The quickest that anyone turns once the ball is snapped, in degrees a second: a half turn in a fifth of a
/// second.
inline constexpr float kFastestTurn = 900;

/// Keeps a player's feet true to the ground, through the animator's "Stride", on which the run is blended.
/// While the clips carry him it follows the pace that he was asked for; while anything else moves him it
/// follows the ground that he covers. It must come before the animator on its object.
///
/// From the snap on, it also lets him turn no quicker than a person can, whatever turned him in the frame,
/// and keeps him out of the others' bodies.
class Stride : public PlayerPart {
 public:
  /// Over the ground in the last frame.
  Vec3 Velocity() const { return velocity_; }
  /// What his legs show.
  float Pace() const { return pace_; }
  /// How far keeping him out of the others' bodies moved him in this frame.
  Vec3 Pushed() const { return pushed_; }

 private:
  void OnStart() override;
  void Update() override { frame_start_ = Position(); }
  void AnimationStep() override;
  void LateUpdate() override;
  /// Out of anyone's body whom the play does not bring together with him.
  void KeepApart();
  /// What he has covered in this frame by himself, and not by being kept apart.
  Vec3 OwnStep() const;
  /// Moves him out of someone's body; `walked_in` when he walked into it himself.
  void Push(Vec3 step, bool walked_in);
  float WantedPace() const;

  Vec3 last_position_;
  Vec3 frame_start_;
  Vec3 velocity_;
  float last_frame_ = 0;
  float pace_ = 0;
  Vec3 pushed_;
  /// The way that he turns to step past someone in his way (1 clockwise, -1 the other way), until then.
  float sidestep_ = 0;
  double sidestep_until_ = 0;
  std::optional<float> yaw_;
  /// The facing that he was last turned toward, while he has not yet reached it.
  std::optional<float> wanted_yaw_;
};

}  // namespace tevra
