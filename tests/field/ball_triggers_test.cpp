// The ground's trigger and the catch sphere, each with a lone ball.
#include "field/ball/ball_triggers.h"
#include "field/layers.h"
#include "support/engine_test.h"

namespace tevra {
namespace {

class BallTriggersTest : public EngineTest {
 protected:
  // Without gravity the ball keeps its height and speed unless something acts on it, and the spin
  // gives the ground something to stop. The object is reached through the returned body.
  static RigidBody& LooseBall(Vec3 at, Vec3 velocity) {
    Object& ball = Object::Create("Ball");
    ball.tag = kBallTag;
    ball.SetPosition(at);
    RigidBody& body = ball.Add<RigidBody>();
    body.kinematic = false;
    body.use_gravity = false;
    body.velocity = velocity;
    body.angular_velocity = {0, 0, 6};
    ball.Add<Collider>(0.15f);
    return body;
  }
  // The shape goes straight to the collider: a Vec3 for the ground, a single radius for the hands.
  template <class Shape>
  static Object& Trigger(const char* name, Shape shape) {
    Object& volume = Object::Create(name);
    volume.Add<Collider>(shape).is_trigger = true;
    return volume;
  }
};

TEST_F(BallTriggersTest, TheGroundStopsTheSpinOfABallThatHasAllButStopped) {
  Trigger("GroundTrigger", Vec3{100, 1, 100}).Add<Ground>();
  // The limit itself counts as stopped: 1.0 loses its spin, while 1.01 keeps it.
  for (const auto& [speed, spins] : {std::pair{1.0f, false}, {1.01f, true}, {0.2f, false}, {8.0f, true}}) {
    RigidBody& body = LooseBall({0, 0.2f, 0}, {speed, 0, 0});
    Frames(3);
    EXPECT_EQ(Length(body.angular_velocity) > 0, spins) << speed;
    body.object().Destroy();
    // Gives the destroyed ball a frame to go before the next one starts in the same place.
    Frames(1);
  }
}

TEST_F(BallTriggersTest, TheGroundNamesWhatTouchesItAndPlacesOnlyTheBall) {
  const LogCapture log;
  Trigger("GroundTrigger", Vec3{100, 1, 100}).Add<Ground>();
  Object& boot = Object::Create("Boot");
  boot.Add<RigidBody>();
  boot.Add<Collider>(0.2f);
  Frames(2);
  EXPECT_TRUE(log.Contains("Came in contact : Boot"));
  // Must be checked before the ball is made, because the log keeps its lines and the ball adds
  // this one.
  EXPECT_FALSE(log.Contains("after touching the ground"));
  LooseBall({0, 0.2f, 0}, {});
  Frames(2);
  EXPECT_TRUE(log.Contains("Came in contact : Ball"));
  EXPECT_TRUE(log.Contains("after touching the ground"));
}

TEST_F(BallTriggersTest, TheCatchSphereTracesTheBallAlone) {
  const LogCapture log;
  Trigger("Hands", 0.35f).Add<CatchScript>();
  Object& boot = Object::Create("Boot");
  boot.Add<RigidBody>();
  boot.Add<Collider>(0.2f);
  Frames(2);
  EXPECT_FALSE(log.Contains("Ball Entered"));
  // In half a second at speed 10 the ball goes from x = -3 to x = 2, right through the sphere, and
  // the whole pass may log only one entry.
  LooseBall({-3, 0, 0}, {10, 0, 0});
  RunFor(0.5);
  EXPECT_EQ(std::ranges::count_if(log.lines,
                                  [](const std::string& line) {
                                    return line.find("<color=blue> Ball Entered!!! </color>") !=
                                           std::string::npos;
                                  }),
            1);
}

}  // namespace
}  // namespace tevra
