#pragma once

#include "platform/physics/collider.h"
#include "platform/scene.h"

namespace tevra {

/// On the trigger that covers the turf: lets a loose ball come to rest.
class Ground : public Component {
  void OnStart() override { LogInfo("Here!"); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
};

/// On a sphere: notes the ball coming in.
class CatchScript : public Component {
 public:
  Ref<Collider> sphere;

 private:
  void OnCreate() override { sphere = object().Get<Collider>(); }
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace tevra
