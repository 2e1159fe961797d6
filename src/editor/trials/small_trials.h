// Components that each try out one facility of the engine.
#pragma once

#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/scene.h"
#include "season/rules/schedule.h"

namespace tevra {

/// Starts a routine on another component, test2.
class test1 : public Component {
  void OnStart() override;
};

class test2 : public Component {
 public:
  static inline Ref<test2> INstance;

  /// Logs a line every frame for as long as the object lives.
  void StartCo() { Start(VCVideoDownloadProcess()); }

 private:
  void OnCreate() override { INstance = this; }
  Routine VCVideoDownloadProcess();
};

/// Logs the fixtures of a schedule's first team.
class PtestScript : public Component {
 public:
  MatchMakingData collegiateScheduleObj;

 private:
  void OnStart() override;
};

/// Traces its updates and the space key. It never pushes the body.
class DesiForce : public Component {
 public:
  float forceMag = 0;
  Ref<RigidBody> thisRB;

 private:
  void OnCreate() override { thisRB = object().Get<RigidBody>(); }
  void Update() override;
};

/// Holds a figure's right hand on a target.
class IKTest : public Component {
 public:
  Ref<Animator> _animator;
  Ref<Object> myTarget;

 private:
  void OnStart() override { _animator = object().Get<Animator>(); }
  void Update() override;
};

// Blanks to try things out in.
class ResetPrefs : public Component {};
class ModifyMe : public Component {};
class TestCompression : public Component {};

}  // namespace tevra
