#pragma once

#include <string>

#include "field/rig/animation_driver.h"

namespace tevra {

/// How a carrier is brought down from one side.
struct TackleChoice {
  const char* side;
  const char* trigger;
  AnimationEnums::TackleIntEnum tackle;
  // The animator's "GetUpFloat" of each.
  float tackler_get_up;
  float carrier_get_up;
};

/// By the tackler's bearing from the carrier's facing, clockwise in [0, 360): at 90 he comes from the right.
TackleChoice TackleFrom(float bearing);

/// Turns the touches of a player's collider into football: pairs, blocks and tackles.
class CollisionDetectionScript : public StateMachineAIManager {
 public:
  /// The end of the tackle that ends the play.
  static inline Event<> BallCarrierTackled;

  Ref<State_Machine_AI> _State_Machine_AI;
  Ref<PlayerMovement_AI> playerMovement_;
  /// A blocker pulls his defender to this point of his own, and a tackler glides to the carrier's.
  Ref<Object> BlockPos;
  /// A pointer on the model. See AimProbe.
  Ref<Object> DirectionVector;
  /// The model of the opponent whom he touched first. A pair lasts for the play.
  Ref<Object> MyTarget;

  bool isPlayingTackle = false;  ///< On either end of it.
  bool isPlayingBlock = false;
  bool isSackingQB = false;
  bool HasPlayedBlock = false;
  float TempDistance = 4;  ///< A tackler goes in from this far.
  std::string PlayerTrigger;
  bool StartFollow = false;
  Ref<Animator> TempAnimator;  ///< The carrier's.

  /// Turns the pointer to a point, and gives its yaw from the player's facing.
  float AimProbe(Vec3 point);

  // blocks.cpp
  void PlayStart();
  void StopBlock() { isSackingQB = true; }
  void LookAtTarget();

  // tackles.cpp
  /// He has reached the model that he was chasing, and tackles it if the play allows.
  void ForTackle(Object& Which);
  void ChooseTackle(Object& Target);
  /// Hands both players over to their clips.
  void SetMotion(Object& Target);
  void AnimationEnd();

 private:
  // contacts.cpp
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnMessage(std::string_view name, float value) override;
  void PairWith(Object& defender);
  void TurnBackFromEndLine();
  Routine AwaitSnap();

  // blocks.cpp
  Routine PlayBlocking();
  void CloseIn(AllPlayerScriptRef& defender);
  void Engage(AllPlayerScriptRef& defender);

  // tackles.cpp
  bool MayTackle(const Object& carrier) const;
  Routine SelectTackle(Ref<Object> Target);
  Routine TackleForPositive(Ref<Object> Target) { return Tackle(RigOf(*Target), true); }
  Routine TackleForInterCept(Ref<Object> Target) { return Tackle(RigOf(*Target), false); }
  Routine Tackle(Ref<AllPlayerScriptRef> carrier, bool by_defence);
  Routine Approach(Ref<AllPlayerScriptRef> carrier);
  void Miss(AllPlayerScriptRef& carrier);
  void BringDown(AllPlayerScriptRef& carrier);

  bool awaited_snap_ = false;
};

}  // namespace tevra
