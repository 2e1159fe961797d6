// Where an object stands. World poses are worked out when read, and remembered until something above moves.
#include <cmath>
#include <stdexcept>

#include "platform/scene/object.h"

namespace tevra::platform {
namespace {

// One sum tests all the parts, because a NaN or an infinity in one of them makes the whole sum
// non-finite.
void RequireNumber(float sum, const Object& object) {
  if (!std::isfinite(sum)) throw std::domain_error(object.name + " was given a place that is not a number");
}

}  // namespace

const Pose& Object::LocalPose() const {
  if (poser_) poser_->EnsurePosed();
  return local_;
}

void Object::SetLocalPose(const Pose& pose) {
  local_ = pose;
  Moved();
}

void Object::SetLocalPosition(Vec3 position) {
  RequireNumber(position.x + position.y + position.z, *this);
  local_.position = position;
  Moved();
}

void Object::SetLocalRotation(Quat rotation) {
  RequireNumber(rotation.x + rotation.y + rotation.z + rotation.w, *this);
  local_.rotation = glm::normalize(rotation);
  Moved();
}

void Object::SetLocalScale(Vec3 scale) {
  RequireNumber(scale.x + scale.y + scale.z, *this);
  local_.scale = scale;
  Moved();
}

// A stale object has only stale ones below it, since WorldPose refreshes the parent before it
// marks the child as fresh. So the walk can stop at an object that is already stale.
void Object::Moved() {
  if (std::exchange(world_stale_, true)) return;
  for (Object* child : children_) child->Moved();
}

const Pose& Object::WorldPose() const {
  if (!world_stale_) return world_;
  Pose pose = LocalPose();
  if (parent_) {
    const Pose& above = parent_->WorldPose();
    // With an unrotated parent at x = 10 and scale 2, a local x of 3 lands at 10 + 2 * 3 = 16.
    pose = {above.position + above.rotation * (above.scale * pose.position), above.rotation * pose.rotation,
            above.scale * pose.scale};
  }
  world_ = pose;
  // Cleared last, since LocalPose can run the poser, which may call Moved and mark the pose stale
  // again.
  world_stale_ = false;
  return world_;
}

Mat4 Object::WorldMatrix() const {
  const Pose& pose = WorldPose();
  Mat4 matrix = glm::mat4_cast(pose.rotation);
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= pose.scale[axis];
  matrix[3] = Vec4(pose.position, 1);
  return matrix;
}

void Object::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
  // Under a parent yawed by 90 degrees, a world yaw of 120 becomes a local yaw of 30.
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Object::LookAt(Vec3 point) {
  const Vec3 direction = Normalized(point - Position());
  if (direction != Vec3{}) SetRotation(LookRotation(direction));
}

Vec3 Object::ToWorld(Vec3 local_point) const {
  const Pose& pose = WorldPose();
  return pose.position + pose.rotation * (pose.scale * local_point);
}

Vec3 Object::ToLocal(Vec3 world_point) const {
  const Pose& pose = WorldPose();
  // Undoes the steps of ToWorld in reverse order. The conjugate is the inverse only for a rotation
  // of unit length.
  return glm::conjugate(pose.rotation) * (world_point - pose.position) / pose.scale;
}

}  // namespace tevra::platform
