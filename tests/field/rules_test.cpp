/*
 * Checks the rules of passes, catches, directions and tackles by calling them directly, with no
 * scene or engine. The pass tests go through one helper, which steps a flight frame by frame
 * towards moving hands and returns the path. The sector tests feed in angles in degrees and look
 * mostly at the borders, where a changed comparison would show first.
 */
#include <gtest/gtest.h>

#include "field/ball/pass_flight.h"
#include "field/behaviour/sectors.h"
#include "field/contacts/contacts.h"

namespace tevra {
namespace {

constexpr PassFlight::Tuning kPass{.launch_radians = 0.3f, .speed = 20, .lead = 200};
const Vec3 kRelease{0, 2, 0};

/// Where the ball is in each frame, until it is in the hands of a catcher who keeps to one velocity.
std::vector<Vec3> Fly(Vec3 hands, Vec3 velocity, float fps) {
  PassFlight flight(kRelease, hands, kPass);
  std::vector<Vec3> path;
  // The hands move before the ball does, so the path has at least one point. Arrival means being
  // exactly at the hands, and five seconds' worth of frames is the limit for a ball that never
  // gets there.
  do {
    hands += velocity / fps;
    path.push_back(flight.Advance(hands, 1 / fps));
  } while (path.back() != hands && path.size() < 5 * fps);
  return path;
}

TEST(PassFlightTest, ArcsOverAStandingCatcherWithItsTopHalfWay) {
  const Vec3 top = std::ranges::max(Fly({0, 2, 20}, {}, 120), {}, [](Vec3 point) { return point.y; });
  EXPECT_NEAR(top.z, 10, 0.4f);
  // A parabola that leaves at angle a and lands at its own height d away peaks at d * tan(a) / 4.
  // With 20 and 0.3 that is about 1.55 above the release height of 2.
  EXPECT_NEAR(top.y, 2 + 20 * std::tan(kPass.launch_radians) / 4, 0.01f);
}

TEST(PassFlightTest, ReachesACatcherWhoRunsInAnyDirectionTheSameWayAtEveryFrameRate) {
  for (float yaw = 0; yaw < 360; yaw += 45) {
    const Vec3 velocity = FromYaw(yaw) * kForward * 8.0f;
    const std::vector<Vec3> coarse = Fly({5, 1.5f, 18}, velocity, 30),
                            fine = Fly({5, 1.5f, 18}, velocity, 120);
    // Fewer than 60 frames is under two seconds, so the pass arrived and did not just run into the
    // helper's limit.
    ASSERT_LT(coarse.size(), 60u) << yaw;
    EXPECT_NEAR(coarse.size() / 30.0, fine.size() / 120.0, 0.1) << yaw;
    // Both are the ball after half a second: frame 15 of 30 and frame 60 of 120.
    EXPECT_LT(Distance(coarse[14], fine[59]), 0.5f) << yaw;
  }
}

TEST(PassFlightTest, APassOfNoLengthArrivesAtOnce) {
  EXPECT_EQ(Fly(kRelease, {}, 60), std::vector{kRelease});
}

TEST(SectorsTest, TheCatchGoesByTheYawAndIsLeftOpenOnABorder) {
  const std::pair<float, std::string_view> cases[] = {{180, "CatchQBFacingTrigger"},
                                                      {300, "CatchJumpLeft"},
                                                      {340, "CatchLeftTrigger"},
                                                      {30, "CatchRightTrigger"},
                                                      {90, "CatchJumpRight"}};
  for (const auto& [yaw, trigger] : cases) EXPECT_EQ(CatchForYaw(yaw).value().trigger, trigger);
  // A yaw exactly on a border belongs to neither neighbour, so no catch is returned and the caller
  // has to cope with an empty result.
  for (const float border : {0, 45, 120, 250, 305}) EXPECT_FALSE(CatchForYaw(border)) << border;
}

TEST(SectorsTest, EveryBorderCountsAsLeft) {
  struct Case {
    float yaw;
    Direction quarter, side;
  };
  using enum Direction;
  // SideOf knows no back: 100 is right and 180 left. With a front of 70 degrees either way, 70 and
  // 290 are already left, while 300 is front.
  const Case cases[] = {{0, Front, Front},  {70, Left, Left},   {80, Right, Right},
                        {90, Right, Right}, {100, Left, Right}, {180, Back, Left},
                        {260, Left, Left},  {290, Left, Left},  {300, Front, Front}};
  for (const Case& c : cases) {
    EXPECT_EQ(QuarterOf(c.yaw), c.quarter) << c.yaw;
    EXPECT_EQ(SideOf(c.yaw, 70), c.side) << c.yaw;
  }
}

// A side tackle throws the carrier away from the tackler's side, so the tackle for one side must never be
// chosen for a man on the other: both sides keep their borders, and each is the other's mirror image.
TEST(SectorsTest, ASideTackleKeepsBothItsBordersAndMirrorsTheOtherSide) {
  const std::pair<float, std::string_view> cases[] = {{0, "Front"},     {69.9f, "Front"}, {70, "Right"},
                                                      {90, "Right"},    {90.1f, "Back"},  {180, "Back"},
                                                      {289.9f, "Left"}, {290, "Left"},    {290.1f, "Front"}};
  for (const auto& [bearing, side] : cases) EXPECT_EQ(TackleFrom(bearing).side, side) << bearing;

  const std::map<std::string_view, std::string_view> mirrored{
      {"Front", "Front"}, {"Back", "Back"}, {"Left", "Right"}, {"Right", "Left"}};
  // Half degrees are exact in a float, so the loop lands right on 70, 90, 270 and 290. For
  // example, 70 gives Right and its mirror 290 gives Left.
  for (float bearing = 0.5f; bearing < 360; bearing += 0.5f) {
    EXPECT_EQ(TackleFrom(360 - bearing).side, mirrored.at(TackleFrom(bearing).side)) << bearing;
  }
}

}  // namespace
}  // namespace tevra
