#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace tevra::platform {

class Collider;
class Object;

/// A behaviour attached to a scene object. Override the callbacks that you need, and do not call the base
/// ones.
class Component : public Referable {
 public:
  virtual ~Component() = default;

  Object& object() const { return *object_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Created, enabled, and on an object that is active in the scene.
  bool IsLive() const { return live_; }
  /// Removes this component, and leaves its object, at the end of the frame.
  void Destroy();

  /// Runs the routine's first step now. It stops when the object is deactivated or the component destroyed.
  RoutineHandle Start(Routine routine);
  void StopRoutines() { ++routine_epoch_; }

  /// Timed calls follow game time. They go on while the object is inactive, and StopRoutines leaves them
  /// alone.
  RoutineHandle CallAfter(double seconds, std::function<void()> call);
  RoutineHandle CallEvery(double first_after, double period, std::function<void()> call);
  void CancelCalls() { ++call_epoch_; }

  /// Subscribes a method to an event until this component is next disabled. Meant for OnEnable.
  template <class AnEvent, class Self, class... Args>
  void Listen(AnEvent& event, void (Self::*method)(Args...)) {
    event.SubscribeWhileEnabled(
        *this, [self = static_cast<Self*>(this), method](Args... args) { (self->*method)(args...); });
  }

 protected:
  Component() = default;

  /// Once, whether the object is active or not: when the scene or template that holds it has been built, or
  /// at once if it is added later.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first update for which the component is live.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // The phases of a frame, in order. The base versions take the component off that phase's list.
  virtual void PhysicsStep() { Skip(kPhysics); }
  virtual void Update() { Skip(kUpdate); }
  virtual void AnimationStep() { Skip(kAnimation); }
  virtual void SteeringStep() { Skip(kSteering); }
  virtual void LateUpdate() { Skip(kLateUpdate); }

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  /// A clip event or a timeline signal, sent to every component of the animated object.
  virtual void OnMessage(std::string_view /*name*/, float /*value*/) {}

 private:
  friend class Object;
  friend class PhysicsWorld;
  friend class Scheduler;
  friend class World;
  template <class...>
  friend class Event;

  enum Phase { kPhysics, kUpdate, kAnimation, kSteering, kLateUpdate, kPhaseCount };
  void Skip(Phase phase) { skipped_phases_ |= 1u << phase; }
  void Call(void (Component::*callback)());
  /// Calls OnEnable or OnDisable if being live has changed.
  void RefreshLive();

  Object* object_ = nullptr;
  uint32_t routine_epoch_ = 0;
  uint32_t call_epoch_ = 0;
  uint32_t enable_epoch_ = 0;
  uint32_t skipped_phases_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool start_queued_ = false;
  bool live_ = false;
  bool ended_ = false;
};

inline const std::type_info& TypeOf(const Component& component) { return typeid(component); }

}  // namespace tevra::platform
