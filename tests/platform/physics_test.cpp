/*
 * Checks the physics code against answers found by other means: free fall worked out by formula,
 * boxes placed by hand, and a plain overlap test written here. Doorman turns trigger callbacks
 * into notes that a test compares once its frames have run. Drawn serves one random shape to both
 * sides, as numbers for Meet and, through Dress, as a collider for Touch. Touch is first held
 * against Meet, and then serves as the yardstick for the triggers reported in a crowd of objects.
 * Ray casts through cameras and agents that avoid each other come last.
 */
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <random>

#include "platform/physics/agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/shapes.h"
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

// Keeps the trigger callbacks in the order they come, so that a missing, doubled or swapped one
// shows up in the list.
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
  // After one second the ball has risen by kGravity - kGravity / 2 and gone 10 along z, which is
  // the middle of the gate's depth, 9.5 to 10.5. This holds only if the impulse changes the
  // velocity by its own amount, as for a mass of one. The tolerance leaves room for the error of
  // moving in steps.
  EXPECT_LT(Distance(ball.Position(), {0, 0.2f + kGravity / 2, 10}), 0.35f);
  RunFor(15);
  EXPECT_THAT(doorman.notes, testing::ElementsAre("enter ball", "exit ball"));
  // The ground's top is at -5 + 10 / 2 = 0, so a ball of radius 0.15 rests with its centre at
  // 0.15.
  EXPECT_NEAR(ball.Position().y, 0.15f, 0.03f);
  EXPECT_LT(Length(body.velocity), 0.3f);
}

TEST_F(PhysicsTest, TurnedBoxesTouchOnlyWhenTheirShapesDo) {
  Object& first = At({0, 0, 0});
  first.Add<Collider>(Vec3{0.2f, 1, 4}).is_trigger = true;
  first.Add<RigidBody>();
  first.SetYaw(45);
  const Doorman& doorman = first.Add<Doorman>();
  // The long box runs along the diagonal where x equals z. Its upright bounds reach about 1.48
  // along x and z and so cover this place, yet the shapes are apart: the centres lie 1.41 from
  // each other across the box, and the half widths in that direction add up to about 0.45.
  Object& second = At({1, 0, -1}, "second");
  second.Add<Collider>(Vec3{0.5f});
  Frames(3);
  EXPECT_THAT(doorman.notes, testing::IsEmpty());
  // Now the second box sits on the diagonal itself, 1.41 from the middle of a box that reaches 2.
  second.SetPosition({1, 0, 1});
  Frames(3);
  EXPECT_THAT(doorman.notes, testing::ElementsAre("enter second"));
}

/// A shape drawn at random: a box or a ball, with its object's place, turn and scale.
struct Drawn {
  bool ball = false;
  // Sizes are full lengths, not halves, and a ball has its diameter in size.x.
  Vec3 size, centre, scale{1}, position;
  Quat rotation{1, 0, 0, 0};

  Vec3 WorldCentre() const { return position + rotation * (centre * scale); }
  Vec3 Half() const { return size * scale / 2.0f; }
  // Sets everything that a draw can change, because the same two objects are dressed again for
  // pair after pair and nothing of the last shape may stay.
  void Dress(Object& object) const {
    Collider& collider = *object.Get<Collider>();
    collider.shape = ball ? Collider::Shape::Sphere : Collider::Shape::Box;
    collider.size = size;
    collider.centre = centre;
    object.SetLocalScale(scale);
    object.SetRotation(rotation);
    object.SetPosition(position);
  }
};

/// Whether the stretch from `from` to `to` passes through the box, grown by `grow` on every face: the
/// stretch is cut down to the space between each pair of opposite faces in turn.
bool CrossesBox(Vec3 from, Vec3 to, const Drawn& box, float grow) {
  const Quat back = glm::inverse(box.rotation);
  const Vec3 start = back * (from - box.WorldCentre()), step = back * (to - from), half = box.Half() + grow;
  // Both are shares of the stretch, 0 at `from` and 1 at `to`. With a half size of 1, a start of
  // -3 and a step of 4, the axis gives near = 0.5 and far = 1, so the first half of the stretch is
  // cut away.
  float enter = 0, leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
    // A stretch parallel to these faces never crosses them, and dividing by its step would fail:
    // it is either outside for its whole length or not cut by this axis.
    if (step[axis] == 0) {
      if (std::abs(start[axis]) > half[axis]) return false;
      continue;
    }
    float near = (-half[axis] - start[axis]) / step[axis], far = (half[axis] - start[axis]) / step[axis];
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
    if (enter > leave) return false;
  }
  return true;
}

/// Two boxes meet exactly when an edge of one passes through the other.
bool EdgeCrosses(const Drawn& box, const Drawn& other, float grow) {
  const Vec3 half = box.Half() + grow;
  // Three directions with four edges each make the twelve edges. The two bits of `corner` pick the
  // sides on the other two axes: along = 0 with corner = 1 is the edge at +y and -z, running from
  // -x to +x.
  for (int along = 0; along < 3; ++along) {
    for (int corner = 0; corner < 4; ++corner) {
      Vec3 from(0);
      from[(along + 1) % 3] = corner & 1 ? half[(along + 1) % 3] : -half[(along + 1) % 3];
      from[(along + 2) % 3] = corner & 2 ? half[(along + 2) % 3] : -half[(along + 2) % 3];
      Vec3 to = from;
      from[along] = -half[along];
      to[along] = half[along];
      const Vec3 centre = box.WorldCentre();
      if (CrossesBox(centre + box.rotation * from, centre + box.rotation * to, other, grow)) return true;
    }
  }
  return false;
}

/// Whether the two shapes, each grown by `grow` all round, meet. Boxes are tried edge by edge; a ball is
/// left to Bullet's distance solver, which measures from its centre.
bool Meet(const Drawn& a, const Drawn& b, float grow) {
  // Both ways are needed: when a small box lies wholly inside a big one, its edges are within the
  // big box, but no edge of the big one reaches it. A negative `grow` shrinks the shapes, and must
  // stay smaller than the least half edge, here 0.05 * 0.5 / 2 = 0.0125.
  if (!a.ball && !b.ball) return EdgeCrosses(a, b, grow) || EdgeCrosses(b, a, grow);
  // Both radii grow, hence twice `grow`. A ball's scale is not read here, so balls have to keep a
  // scale of one.
  if (a.ball && b.ball)
    return Distance(a.WorldCentre(), b.WorldCentre()) <= a.size.x / 2 + b.size.x / 2 + 2 * grow;
  const Drawn& ball = a.ball ? a : b;
  const Drawn& box = a.ball ? b : a;
  const Vec3 half = box.Half() + grow, centre = box.WorldCentre(), at = ball.WorldCentre();
  btBoxShape box_shape({half.x, half.y, half.z});
  // The solver measures from the box without its margin, so any margin left on would make the box
  // too small.
  box_shape.setMargin(0);
  btSphereShape point(0);
  const Quat& turn = box.rotation;
  btGjkEpaSolver2::sResults result;
  const bool apart = btGjkEpaSolver2::Distance(
      &box_shape, btTransform({turn.x, turn.y, turn.z, turn.w}, {centre.x, centre.y, centre.z}), &point,
      btTransform(btQuaternion::getIdentity(), {at.x, at.y, at.z}), {1, 0, 0}, result);
  // The solver returns false when it finds no gap, as when the ball's centre is inside the box;
  // the distance counts only in the other case.
  return !apart || result.distance <= ball.size.x / 2 + grow;
}

TEST_F(PhysicsTest, ShapesTouchJustWhenTheyShareAPointAtAnyTurnScaleAndSize) {
  std::mt19937 random(7);
  const auto uniform = [&](float low, float high) {
    return std::uniform_real_distribution(low, high)(random);
  };
  const auto draw = [&](bool ball, bool upright) {
    Drawn drawn;
    drawn.ball = ball;
    if (ball) {
      drawn.size = Vec3(2 * uniform(0.05f, 1));
    } else {
      drawn.size = {uniform(0.05f, 2), uniform(0.05f, 2), uniform(0.05f, 2)};
      drawn.scale = {uniform(0.5f, 2), uniform(0.5f, 2), uniform(0.5f, 2)};
    }
    drawn.centre = {uniform(-0.3f, 0.3f), uniform(-0.3f, 0.3f), uniform(-0.3f, 0.3f)};
    drawn.rotation =
        upright ? FromYaw(uniform(0, 360))
                : glm::normalize(Quat(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1), uniform(-1, 1)));
    return drawn;
  };
  Object& first = At({}, "first");
  first.Add<Collider>(Vec3{1});
  Object& second = At({}, "second");
  second.Add<Collider>(Vec3{1});

  constexpr int kPairs = 3000;
  // Pairs this close to touching, in or out, are not judged.
  constexpr float kUndecided = 0.0005f;
  int touching = 0, apart = 0, undecided = 0;
  std::vector<std::string> wrong;
  for (int pair = 0; pair < kPairs; ++pair) {
    // Boxes with boxes most of all, as the game has most of; every third pair stands upright, as players do.
    const int kind = pair % 6;
    // Kinds 0 to 3 are two boxes, 4 is a ball with a box and 5 two balls. Multiples of three give
    // kinds 0 and 3, so upright pairs are always boxes.
    const bool upright = pair % 3 == 0;
    Drawn a = draw(kind == 4 || kind == 5, upright), b = draw(kind == 5, upright);
    // Slides b along a line from a to just where they touch, then a little way in or out.
    const Vec3 line = glm::normalize(Vec3(uniform(-1, 1), upright ? 0 : uniform(-1, 1), uniform(-1, 1)));
    // At 10 the shapes are surely apart: a corner lies at most 2 + 0.6 from its object along each
    // axis, about 4.5 in all, and two such reaches make 9. Thirty halvings bring the gap between
    // `in` and `out` down to about a hundred-millionth.
    float in = 0, out = 10;
    for (int halving = 0; halving < 30; ++halving) {
      b.position = line * (in + out) / 2.0f;
      (Meet(a, b, 0) ? in : out) = (in + out) / 2;
    }
    // Four pairs in five end within 0.02 of touching, where a small error in Touch would show; the
    // fifth may go further in or out.
    const float slide = pair % 5 == 0 ? uniform(-0.5f, 0.5f) : uniform(-0.02f, 0.02f);
    b.position = line * (out + slide);
    // Shapes that meet even when shrunk surely touch, and shapes that miss even when grown are
    // surely apart. Whatever lies between is skipped.
    const bool surely_touch = Meet(a, b, -kUndecided), surely_apart = !Meet(a, b, kUndecided);
    if (!surely_touch && !surely_apart) {
      ++undecided;
      continue;
    }
    ++(surely_touch ? touching : apart);
    a.Dress(first);
    b.Dress(second);
    const PlacedShape placed_a(*first.Get<Collider>()), placed_b(*second.Get<Collider>());
    // Asked both ways round, since the answer must not depend on which shape comes first.
    if (Touch(placed_a, placed_b) != surely_touch || Touch(placed_b, placed_a) != surely_touch)
      wrong.push_back(fmt::format("pair {} (kind {}) {}", pair, kind, surely_touch ? "touches" : "is apart"));
  }
  EXPECT_THAT(wrong, testing::IsEmpty());
  // Guards the test itself: with pairs nearly all on one side, or mostly undecided, an empty
  // `wrong` would prove little.
  EXPECT_GT(touching, kPairs / 3);
  EXPECT_GT(apart, kPairs / 3);
  EXPECT_LT(undecided, kPairs / 10);
}

TEST_F(PhysicsTest, EveryPairOfATriggerAndABodyThatTouchesIsReportedAndNoOther) {
  // Shapes of many lengths along x, so that long ones reach past many short ones.
  std::mt19937 random(3);
  const auto uniform = [&](float low, float high) {
    return std::uniform_real_distribution(low, high)(random);
  };
  std::vector<Object*> objects;
  for (int i = 0; i < 60; ++i) {
    Object& object = At({uniform(-15, 15), uniform(-1, 1), uniform(-3, 3)}, std::to_string(i));
    object.SetYaw(uniform(0, 360));
    const float length = i % 7 == 0 ? uniform(5, 25) : uniform(0.2f, 2);
    Collider& collider = i % 4 == 0 ? object.Add<Collider>(uniform(0.2f, 1))
                                    : object.Add<Collider>(Vec3{length, uniform(0.2f, 2), uniform(0.2f, 2)});
    collider.is_trigger = i % 3 != 0;
    if (i % 2 == 0) object.Add<RigidBody>();
    object.Add<Doorman>();
    objects.push_back(&object);
  }
  Frames(2);
  for (Object* object : objects) {
    std::vector<std::string> expected;
    const Collider& own = *object->Get<Collider>();
    for (Object* other : objects) {
      const Collider& theirs = *other->Get<Collider>();
      // A pair counts when at least one of the two is a trigger and at least one has a body.
      // Objects 1 and 2 qualify, 1 and 5 have no body between them, and 0 and 3 no trigger.
      if (other == object || !(own.is_trigger || theirs.is_trigger)) continue;
      if (!object->Get<RigidBody>() && !other->Get<RigidBody>()) continue;
      if (Touch(PlacedShape(own), PlacedShape(theirs))) expected.push_back("enter " + other->name);
    }
    EXPECT_THAT(object->Get<Doorman>()->notes, testing::UnorderedElementsAreArray(expected)) << object->name;
  }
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
    // The mask of 1 leaves out the knob on layer 3, so the same ray goes on to the ground behind
    // it.
    EXPECT_EQ(RayCast(ray, 1000, 1).value().collider->object().name, "ground");
    EXPECT_FALSE(RayCast(ray, 10));
  }
}

TEST_F(PhysicsTest, AgentsOnACollisionCoursePassEachOtherAndArrive) {
  Agent& north = At({0, 0.17f, -10}).Add<Agent>();
  Agent& south = At({0, 0.17f, 10}).Add<Agent>();
  north.SetDestination({0, 0, 10});
  south.SetDestination({0, 0, -10});
  // The agents start 20 apart on one line, each bound for the other's side. The least distance is
  // taken after every frame, as the end positions alone would not show that they had walked
  // through each other.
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
