/*
 * Brings the physics world into being for colliders and bodies, and each frame shows a falling
 * body between its last two steps.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"

namespace tevra::platform {

void Collider::OnCreate() { Service<PhysicsWorld>(); }

void RigidBody::OnCreate() { Service<PhysicsWorld>(); }

void RigidBody::AddForce(Vec3 force) { AddImpulse(force * kPhysicsStepSeconds); }

void RigidBody::FollowObject() {
  const Pose& actual = object().WorldPose();
  // A pose other than the one last shown means that other code moved the object. All three poses
  // then restart there, so nothing is blended across the jump.
  if (shown_ && shown_->position == actual.position && shown_->rotation == actual.rotation) return;
  shown_ = previous_ = present_ = actual;
}

void RigidBody::Show(const Pose& pose) {
  object().SetPosition(pose.position);
  object().SetRotation(pose.rotation);
  shown_ = object().WorldPose();
}

void RigidBody::Update() {
  // Forgetting the shown pose makes the body start afresh when it stops being kinematic.
  if (kinematic) return shown_.reset();
  FollowObject();
  const auto share = static_cast<float>(Engine::Current().clock().physics_debt / kPhysicsStepSeconds);
  Show({Lerp(previous_.position, present_.position, share),
        Slerp(previous_.rotation, present_.rotation, share)});
}

}  // namespace tevra::platform
