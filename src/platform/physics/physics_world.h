#pragma once

#include <memory>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/scene/engine.h"

namespace tevra::platform {

/// Steps the falling bodies and reports trigger contacts. The first collider or body brings it into being.
class PhysicsWorld : public EngineService {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  void PhysicsStep() override;

 private:
  using Contact = std::pair<Ref<Collider>, Ref<Collider>>;

  void Simulate(RigidBody& body);
  static std::vector<Contact> FindContacts();
  static void Report(const Contact& contact, void (Component::*callback)(Collider&));

  std::unique_ptr<struct Dynamics> dynamics_;
  std::vector<Contact> contacts_;
};

}  // namespace tevra::platform
