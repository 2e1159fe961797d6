/*
 * Chooses a catch clip by the catcher's yaw, and steers a ball to hands that move. Advance is
 * called once a frame and moves base_, the ball's place without its arc, towards the hands and a
 * lead ahead of them. It returns that point raised by the arc, which is flat at both ends.
 */
#include "field/ball/pass_flight.h"

#include "frame/animation_triggers.h"

namespace tevra {
namespace {

constexpr float kShortestPass = 0.05f;
/// The share of its speed that a ball keeps while it waits for the hands.
constexpr float kSlowestFinish = 0.7f;
// The lead grows with the square of the catcher's step, which is always taken over a frame this long.
constexpr float kLeadFrameSeconds = 1.0f / 60;

struct CatchSector {
  float from, to;
  CatchClip clip;
};

constexpr CatchSector kCatchSectors[] = {
    {120, 250, {AnimatorTriggers::CatchQBFacingTrigger, 2}},
    {250, 305, {AnimatorTriggers::CatchJumpLeft, 4}},
    {305, 360, {AnimatorTriggers::CatchLeftTrigger, 3}},
    {0, 45, {AnimatorTriggers::CatchRightTrigger, 5}},
    {45, 120, {AnimatorTriggers::CatchJumpRight, 6}},
};

}  // namespace

std::optional<CatchClip> CatchForYaw(float yaw) {
  for (const CatchSector& sector : kCatchSectors) {
    // Both ends are exclusive, so a yaw of exactly 45 finds no sector and the caller has to
    // choose.
    if (yaw > sector.from && yaw < sector.to) return sector.clip;
  }
  return std::nullopt;
}

CatchClip FacingCatch() { return kCatchSectors[0].clip; }

PassFlight::PassFlight(Vec3 release, Vec3 hands, Tuning tuning)
    : tuning_(tuning),
      release_(release),
      base_(release),
      last_hands_(hands),
      first_length_(std::max(Distance(release, hands), kShortestPass)),
      speed_(tuning.speed) {}

Vec3 PassFlight::Advance(Vec3 hands, float seconds) {
  const float length = std::max(Distance(release_, hands), kShortestPass);
  const float flown = Distance(release_, base_);
  // The speed grows with the distance, so a catcher who runs on does not lengthen the flight: a
  // pass of 20 that becomes 25 goes a quarter faster.
  speed_ = tuning_.speed * length / first_length_;
  float step = speed_ * seconds;
  if (seconds_left_ && seconds > 0) {
    // Closes the gap in the time left: 3 to go in 0.2 seconds makes 0.3 for a frame of 0.02. At
    // speed 20 the floor is 0.28, so 0.3 wins. When the time runs out, the step is the whole gap.
    step =
        std::max(kSlowestFinish * step, Distance(base_, hands) * seconds / std::max(*seconds_left_, seconds));
    *seconds_left_ -= seconds;
  }
  // Rescaled to a fixed frame, because the lead squares this step and would otherwise change with
  // the frame rate.
  const Vec3 movement = seconds > 0 ? (hands - last_hands_) * (kLeadFrameSeconds / seconds) : Vec3{};
  last_hands_ = hands;
  if (Distance(base_, hands) <= step) return base_ = hands;

  const float share_left = Clamp01((length - flown) / length);
  const Vec3 lead = 2 * share_left * Length(movement) * tuning_.lead * movement;
  base_ = MoveTowards(base_, hands + WithY(lead, 0), step);
  // Halfway through a pass of 20 launched at 45 degrees, this adds 10 * 0.5 * 1 = 5 of height.
  return base_ + kUp * (flown * share_left * std::tan(tuning_.launch_radians));
}

}  // namespace tevra
