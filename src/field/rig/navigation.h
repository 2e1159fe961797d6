#pragma once

#include "field/rig/player_rig.h"

namespace tevra {

/// Sends a player's agent, whenever the state of the play allows it. Everything tolerates a missing agent.
class NavMeshMovement : public PlayerPart {
 public:
  Ref<Agent> myNavMeshAgent;
  Ref<State_Machine_AI> MyStateMachine;
  Ref<Object> _Transform;

  /// At the player's present pace. Dropped during the freeze, between plays and in a tackle.
  void Setdestination(Vec3 target);
  void Setdestination(const Object& /*target*/) {}
  /// Ignores 0, for which there is StopAgent, and does nothing during the freeze or in a tackle.
  void SetSpeed(float speed);
  /// Sets the speed whatever the state of the play.
  void ForceSpeed(float speed);
  void StopAgent();
  /// Takes over from the clips without a break in his run: he goes on as he was until he is sent elsewhere.
  void CarryOn(Vec3 velocity);
  void DesableNavmesh();
  Routine setDestitnation(Ref<Object> target);

 private:
  void OnCreate() override;
  bool IsHeld() const;
};

}  // namespace tevra
