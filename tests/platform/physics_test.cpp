#include "platform/physics/agent.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "support/engine_test.h"

namespace tevra {
namespace {

using PhysicsTest = EngineTest;

Object& At(Vec3 position, std::string name = "") {
  Object& object = Object::Create(std::move(name));
  object.SetPosition(position);
  return object;
}

struct Doorman : Component {
  void OnTriggerEnter(Collider& other) override { notes.push_back("enter " + other.object().name); }
  void OnTriggerExit(Collider& other) override { notes.push_back("exit " + other.object().name); }
  std::vector<std::string> notes;
};

TEST_F(PhysicsTest, AKickedBallFliesAParabolaThroughATriggerAndComesToRestOnTheGround) {
  At({0, -5, 0}).Add<Collider>(Vec3{400, 10, 400});
  Object& gate = At({0, 5, 10});
  gate.Add<Collider>(Vec3{2, 2, 1}).is_trigger = true;
  const Doorman& doorman = gate.Add<Doorman>();
  Object& ball = At({0, 0.2f, 0}, "ball");
  ball.Add<Collider>(0.15f);
  RigidBody& body = ball.Add<RigidBody>();
  body.kinematic = false;
  body.AddImpulse({0, kGravity, 10});
  RunFor(1);
  EXPECT_LT(Distance(ball.Position(), {0, 0.2f + kGravity / 2, 10}), 0.35f);
  RunFor(15);
  EXPECT_THAT(doorman.notes, testing::ElementsAre("enter ball", "exit ball"));
  EXPECT_NEAR(ball.Position().y, 0.15f, 0.03f);
  EXPECT_LT(Length(body.velocity), 0.3f);
}

TEST_F(PhysicsTest, TurnedBoxesTouchOnlyWhenTheirShapesDo) {
  Object& first = At({0, 0, 0});
  first.Add<Collider>(Vec3{0.2f, 1, 4}).is_trigger = true;
  first.Add<RigidBody>();
  first.SetYaw(45);
  const Doorman& doorman = first.Add<Doorman>();
  Object& second = At({1, 0, -1}, "second");
  second.Add<Collider>(Vec3{0.5f});
  Frames(3);
  EXPECT_THAT(doorman.notes, testing::IsEmpty());
  second.SetPosition({1, 0, 1});
  Frames(3);
  EXPECT_THAT(doorman.notes, testing::ElementsAre("enter second"));
}

TEST_F(PhysicsTest, ARayThroughAPixelHitsTheNearestColliderOfItsLayersInEveryKindOfCamera) {
  Camera& camera = At({0, 60, -20}).Add<Camera>();
  camera.object().LookAt({0, 0, 0});
  camera.orthographic_size = 30;
  camera.lens_shift = {0.1f, -0.1f};
  At({0, -1, 0}, "ground").Add<Collider>(Vec3{200, 1, 200});
  Object& knob = At({7, 1, 4}, "knob");
  knob.Add<Collider>(0.3f);
  knob.layer = 3;
  for (int kind = 0; kind < 3; ++kind) {
    camera.physical = kind == 1;
    camera.orthographic = kind == 2;
    const Ray ray = camera.ScreenToRay(camera.WorldToScreen(knob.Position()).value());
    EXPECT_EQ(RayCast(ray).value().collider->object().name, "knob");
    EXPECT_EQ(RayCast(ray, 1000, 1).value().collider->object().name, "ground");
    EXPECT_FALSE(RayCast(ray, 10));
  }
}

TEST_F(PhysicsTest, AgentsOnACollisionCoursePassEachOtherAndArrive) {
  Agent& north = At({0, 0.17f, -10}).Add<Agent>();
  Agent& south = At({0, 0.17f, 10}).Add<Agent>();
  north.SetDestination({0, 0, 10});
  south.SetDestination({0, 0, -10});
  float closest = 20;
  for (int frame = 0; frame < 480; ++frame) {
    Frames(1);
    closest = std::min(closest, Distance(north.object().Position(), south.object().Position()));
  }
  EXPECT_GT(closest, 0.45f);
  EXPECT_LT(Distance(north.object().Position(), {0, 0.17f, 10}), 0.1f);
}

}  // namespace
}  // namespace tevra
