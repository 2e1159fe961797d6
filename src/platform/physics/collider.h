#pragma once

#include <optional>

#include "platform/scene/object.h"
#include "platform/scene/roster.h"

namespace tevra::platform {

/// A shape that ray casts hit and that takes part in contacts. It follows its object's place and scale.
///
/// Two colliders on different objects report to both objects' components (OnTriggerEnter, Stay and Exit, on
/// the physics step) when at least one is a trigger and at least one has a RigidBody on its object. A
/// collider that is not a trigger also stops falling bodies.
class Collider : public Rostered<Collider> {
 public:
  enum class Shape { Box, Sphere };

  /// A box of that size.
  explicit Collider(Vec3 box_size, Vec3 box_centre = {})
      : shape(Shape::Box), size(box_size), centre(box_centre) {}
  /// A sphere of that radius.
  explicit Collider(float radius) : shape(Shape::Sphere), size(2 * radius) {}

  Shape shape;
  /// Edge lengths; for a sphere, its diameter.
  Vec3 size;
  Vec3 centre;
  bool is_trigger = false;

 private:
  friend class PhysicsWorld;
  void OnCreate() override;
};

/// Lets the object fall and bounce with the shape of its collider, unless it is kinematic: then code moves
/// it.
class RigidBody : public Rostered<RigidBody> {
 public:
  bool kinematic = true;
  bool use_gravity = true;
  float mass = 1;
  Vec3 velocity;
  /// Radians a second.
  Vec3 angular_velocity;
  /// The share of speed, and of spin, lost in a second.
  float drag = 0;
  float angular_drag = 0.05f;
  float bounciness = 0.4f;
  float friction = 0.6f;

  void AddImpulse(Vec3 impulse) { velocity += impulse / mass; }
  /// Pushes for one physics step.
  void AddForce(Vec3 force);

 private:
  friend class PhysicsWorld;
  void OnCreate() override;
  void Update() override;
  /// Starts afresh from the object's place if other code has moved it.
  void FollowObject();
  void Show(const Pose& pose);

  // The object is shown between its last two physics poses, so that it moves smoothly at any frame rate.
  Pose previous_, present_;
  std::optional<Pose> shown_;
};

struct RayHit {
  Ref<Collider> collider;
  Vec3 point;
  float distance = 0;
};

/// The nearest live collider, trigger or not, on one of the layers.
std::optional<RayHit> RayCast(const Ray& ray, float reach = 1000, uint32_t layers = ~0u);

inline constexpr float kGravity = 9.81f;

}  // namespace tevra::platform
