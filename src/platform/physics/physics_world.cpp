/*
 * Moves the falling bodies one at a time through Bullet, then works out which colliders touch and
 * reports the changes. Object poses are the input and output of both halves, so bodies move first
 * and contacts are found at their new places. Bullet's world is empty between bodies; what lasts
 * from step to step is the poses and velocities in each RigidBody and the contact list, against
 * which the next step tells Enter, Stay and Exit apart. Ray casts use neither and test each
 * collider on its own.
 */
#include "platform/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>
#include <algorithm>
#include <deque>

#include "platform/physics/shapes.h"
#include "platform/scene/guard.h"

namespace tevra::platform {
namespace {

constexpr float kBoxMargin = 0.005f;
constexpr float kRollingFriction = 0.05f;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

btTransform ToBullet(Vec3 position, Quat rotation) {
  return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

/// A collider as Bullet sees it at this moment.
class Placed {
 public:
  explicit Placed(const Collider& collider)
      : transform(ToBullet(collider.object().ToWorld(collider.centre), collider.object().Rotation())),
        box_(ToBullet(HalfSize(collider))),
        sphere_(HalfSize(collider).x),
        is_box_(collider.shape == Collider::Shape::Box) {
    box_.setMargin(kBoxMargin);
  }
  btConvexShape* shape() { return is_box_ ? static_cast<btConvexShape*>(&box_) : &sphere_; }

  btTransform transform;

 private:
  btBoxShape box_;
  btSphereShape sphere_;
  bool is_box_;
};

/// The box around a collider, along the world's axes.
struct Bounds {
  // Each world axis adds up what the three turned half edges reach along it: a box with half edges
  // of 1, turned 45 degrees about y, reaches about 1.41 along x and z.
  explicit Bounds(Collider& bounded)
      : collider(&bounded),
        placed(bounded),
        reach(glm::mat3(glm::abs(placed.axes[0]), glm::abs(placed.axes[1]), glm::abs(placed.axes[2])) *
              placed.half) {}
  bool Meets(const Bounds& other) const {
    const Vec3 apart = glm::abs(placed.centre - other.placed.centre), together = reach + other.reach;
    return apart.x <= together.x && apart.z <= together.z && apart.y <= together.y;
  }

  Collider* collider;
  PlacedShape placed;
  Vec3 reach;
};

}  // namespace

// The world keeps pointers to the other members, so it is declared last: built after them and
// destroyed before them.
struct Dynamics {
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btSimpleBroadphase broadphase{256};
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return info;
  }
};

PhysicsWorld::PhysicsWorld() : dynamics_(std::make_unique<Dynamics>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::PhysicsStep() {
  for (RigidBody* body : RigidBody::All()) {
    if (!body->kinematic) Simulate(*body);
  }
  // The new list is in place before any callback runs. Both lists hold Refs, because a callback
  // may destroy a collider that is still to be reported.
  const std::vector<Contact> before = std::exchange(contacts_, FindContacts());
  // The reports keep the order in which contacts were found; only the look-ups go by sorted targets.
  const auto targets_of = [](const Contact& contact) {
    return std::pair(contact.first.Get(), contact.second.Get());
  };
  const auto sorted = [&](const std::vector<Contact>& contacts) {
    std::vector<std::pair<Collider*, Collider*>> targets(contacts.size());
    std::ranges::transform(contacts, targets.begin(), targets_of);
    std::ranges::sort(targets);
    return targets;
  };
  const auto known = sorted(before), now = sorted(contacts_);
  for (const Contact& contact : contacts_) {
    const bool stays = std::ranges::binary_search(known, targets_of(contact));
    Report(contact, stays ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
  }
  // Exits come after every Enter and Stay. Report drops a pair once either collider is gone, so
  // destroying one brings no Exit.
  for (const Contact& contact : before) {
    if (!std::ranges::binary_search(now, targets_of(contact))) Report(contact, &Component::OnTriggerExit);
  }
}

// The scene is the only record of where things are: Bullet is given the body and what lies near it for one
// step.
void PhysicsWorld::Simulate(RigidBody& body) {
  // Between steps the object stands at a blended pose. It has to go back to the pose of its last
  // step first, since the shapes and bounds below are read from the object.
  body.FollowObject();
  body.Show(body.present_);
  // A body that is not kinematic needs a collider on the same object.
  Collider& collider = *body.object().Get<Collider>();
  Bounds swept(collider);
  swept.reach += Length(body.velocity) * kPhysicsStepSeconds + 0.1f;

  // Bullet keeps pointers to these shapes and bodies, and a deque does not move its elements as it
  // grows, which a vector would. The bodies are declared second so that they are destroyed before
  // their shapes.
  std::deque<Placed> shapes;
  std::deque<btRigidBody> bodies;
  const auto add = [&](const Collider& source, float mass) -> btRigidBody& {
    Placed& placed = shapes.emplace_back(source);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, placed.shape());
    if (mass > 0) placed.shape()->calculateLocalInertia(mass, info.m_localInertia);
    info.m_startWorldTransform = placed.transform;
    // Bullet multiplies the two surfaces' values, so those of the fixed one are 1.
    info.m_restitution = mass > 0 ? body.bounciness : 1;
    info.m_friction = mass > 0 ? body.friction : 1;
    info.m_rollingFriction = mass > 0 ? kRollingFriction : 0;
    dynamics_->world.addRigidBody(&bodies.emplace_back(info));
    return bodies.back();
  };
  btRigidBody& moving = add(collider, body.mass);
  for (Collider* other : Collider::All()) {
    // Everything else goes in with mass 0, which Bullet treats as immovable. That includes other
    // falling bodies, so one body stops against another but does not push it.
    if (!other->is_trigger && other != &collider && swept.Meets(Bounds(*other))) add(*other, 0);
  }
  // Adding a body to the world sets its gravity to the world's, so this has to come after add.
  moving.setGravity({0, body.use_gravity ? -kGravity : 0, 0});
  moving.setLinearVelocity(ToBullet(body.velocity));
  moving.setAngularVelocity(ToBullet(body.angular_velocity));
  moving.setDamping(body.drag, body.angular_drag);
  // With 0 substeps Bullet takes the given time as one whole step and carries no remainder over.
  dynamics_->world.stepSimulation(kPhysicsStepSeconds, 0);
  for (btRigidBody& added : bodies) dynamics_->world.removeRigidBody(&added);

  body.velocity = FromBullet(moving.getLinearVelocity());
  body.angular_velocity = FromBullet(moving.getAngularVelocity());
  const btQuaternion turn = moving.getOrientation();
  const Quat rotation(turn.w(), turn.x(), turn.y(), turn.z());
  // Bullet's position is the collider's centre, not the object's origin. With a centre of (0, 1,
  // 0), a scale of 2, no rotation and Bullet's y at 5, the object belongs at y 3.
  const Vec3 position =
      FromBullet(moving.getCenterOfMassPosition()) - rotation * (collider.centre * body.present_.scale);
  body.previous_ = std::exchange(body.present_, Pose{position, rotation, body.present_.scale});
  body.Show(body.present_);
}

std::vector<PhysicsWorld::Contact> PhysicsWorld::FindContacts() {
  if (RigidBody::All().empty()) return {};
  // Those with a body come first, and only they look for partners: a pair counts when the first of the two
  // has a body.
  std::vector<Object*> with_body;
  for (const RigidBody* body : RigidBody::All()) with_body.push_back(&body->object());
  std::ranges::sort(with_body);
  const auto has_body = [&](const Collider* collider) {
    return std::ranges::binary_search(with_body, &collider->object());
  };
  std::vector<Bounds> all;
  all.reserve(Collider::All().size());
  for (Collider* collider : Collider::All()) all.emplace_back(*collider);
  const auto fixed = std::stable_partition(all.begin(), all.end(),
                                           [&](const Bounds& bounds) { return has_body(bounds.collider); });
  const auto bodies = static_cast<size_t>(fixed - all.begin());

  // Swept along x: only the shapes whose stretches of x overlap are looked at more closely.
  struct Stretch {
    float low, high;
    size_t index;
  };
  std::vector<Stretch> by_x;
  by_x.reserve(all.size());
  for (size_t i = 0; i < all.size(); ++i)
    by_x.push_back({all[i].placed.centre.x - all[i].reach.x, all[i].placed.centre.x + all[i].reach.x, i});
  std::ranges::sort(by_x, {}, &Stretch::low);
  std::vector<std::pair<size_t, size_t>> pairs;
  for (auto first = by_x.begin(); first != by_x.end(); ++first) {
    // The list is sorted by low end, so the first stretch that starts beyond this one's high end
    // rules out all after it. Of [0, 2], [1, 3] and [4, 5] only the first two are compared.
    for (auto second = first + 1; second != by_x.end() && second->low <= first->high; ++second) {
      const auto [i, j] = std::minmax(first->index, second->index);
      const Bounds &a = all[i], &b = all[j];
      // Shapes with a body hold the lowest indices and i is the smaller of the two, so i >= bodies
      // means that neither has one. With 2 bodies the pair (1, 5) counts and (3, 5) does not. The
      // cheap tests stand before Touch.
      if (i >= bodies || !a.Meets(b) || !(a.collider->is_trigger || b.collider->is_trigger)) continue;
      if (&a.collider->object() == &b.collider->object() || !Touch(a.placed, b.placed)) continue;
      pairs.emplace_back(i, j);
    }
  }
  // In the order of the colliders, whatever their places.
  std::ranges::sort(pairs);
  std::vector<Contact> contacts;
  contacts.reserve(pairs.size());
  for (const auto& [i, j] : pairs) contacts.emplace_back(all[i].collider, all[j].collider);
  return contacts;
}

void PhysicsWorld::Report(const Contact& contact, void (Component::*callback)(Collider&)) {
  const auto tell = [callback](Ref<Collider> own, Ref<Collider> other) {
    // Checked anew for each side, since the callbacks of the first may have removed either
    // collider.
    if (!own || !other || !own->IsLive() || !other->IsLive()) return;
    own->object().ForEachLiveComponent(
        [&](Component& component) { Guarded(TypeOf(component), [&] { (component.*callback)(*other); }); });
  };
  tell(contact.first, contact.second);
  tell(contact.second, contact.first);
}

std::optional<RayHit> RayCast(const Ray& ray, float reach, uint32_t layers) {
  std::optional<RayHit> nearest;
  for (Collider* collider : Collider::All()) {
    // Bit n of the mask stands for layer n, so a mask of 8 admits only layer 3.
    if (!(layers >> collider->object().layer & 1)) continue;
    // Bullet's test loses small shapes on a long ray, so it is given only the stretch that passes this one.
    const Bounds bounds(*collider);
    // The distance along the ray to the point level with the shape's centre, which takes a
    // direction of length 1. A centre 50 along with a margin of 1.1 leaves the stretch from 48.9
    // to 51.1.
    const float abreast = glm::dot(bounds.placed.centre - ray.origin, ray.direction),
                margin = Length(bounds.reach) + 0.1f;
    const float start = std::max(abreast - margin, 0.0f);
    // Ending at the nearest hit so far means that a later collider can only replace it by being
    // nearer. Shapes behind the origin or out of reach leave an empty stretch.
    const float end = std::min(abreast + margin, nearest ? nearest->distance : reach);
    if (start >= end) continue;
    const Vec3 from = ray.origin + ray.direction * start, to = ray.origin + ray.direction * end;
    Placed placed(*collider);
    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback result(ToBullet(from), ToBullet(to));
    btCollisionWorld::rayTestSingle(ToBullet(from, {}), ToBullet(to, {}), &object, placed.shape(),
                                    placed.transform, result);
    if (!result.hasHit()) continue;
    // The fraction is of the short stretch, not of the whole ray: 0.5 between 48.9 and 51.1 is a
    // distance of 50.
    nearest =
        RayHit{collider, FromBullet(result.m_hitPointWorld), Lerp(start, end, result.m_closestHitFraction)};
  }
  return nearest;
}

}  // namespace tevra::platform
