#pragma once

#include <functional>
#include <string>

#include "field/rig/player_rig.h"

namespace tevra {

/// What the animation driver and the contact script share: the animator and the clip table.
class StateMachineAIManager : public PlayerPart {
 public:
  /// Any one in the scene, made if there is none.
  static StateMachineAIManager& instance();

  Animator& MyAnimator() const { return *Rig().animator; }
  PlayerMovement_AI& _PlayerMovement_AI() const;
  /// The row of the clip table, or -1.
  static int GetIndexInAnimationDataBase(std::string_view name);
  /// Throws when the table has no such row.
  static const AnimationData::Clip& ClipRow(std::string_view name);

 private:
  static inline Ref<StateMachineAIManager> _Instance;
};

/// Starts a player's clips and remembers the last one.
class State_Machine_AI : public StateMachineAIManager {
 public:
  /// Called once a clip's length has passed, whatever has been started since. May be empty.
  using Completion = std::function<void()>;

  std::string CurrentTrigger;
  float SelecteTackleFloat = 0;  ///< A TackleIntEnum.
  Ref<NavMeshMovement> NavMeshMovementAi;
  float PlayeranimationSpeed = 0;
  float PlayerCurrentAnimationSpeed = 0;
  bool HasBeenTackled = false;
  std::string ThrowAnimation;

  // These fire at once and have no end to wait for.
  void PlayCreepMovement() { FireOnce(NewAnimationTrigger::CreepTrigger); }
  void PlayStanceAnimation();
  void PlayBlock();
  void PlayWaitforPlayer();
  void PlayTackleAnimations(bool IsTackler);
  void PlayRunAnimation(float MoveSpeed);
  /// At the player's own pace.
  void PlayRunAnimation();
  void PlayCatchAnimation(float WhichCatch);
  void C_PlayBallDropAnimation() { MyAnimator().SetTrigger(NewAnimationTrigger::SnapBallTrigger); }
  void WR_PlayYardsCompleteAnimation() {}
  void TurnPlayerSpeed();
  void ChangeAnimatorSpeed(float /*speed*/) {}
  State_Machine_AI& StateMachineAIClassRef() { return *this; }
  void ChangeNavMeshSpeed(std::string_view name);

  // The quarterback's clips.
  void QB_CatchPoseAnimation(Completion done = {});
  void QB_PlayUCRecieved(Completion done = {}) {
    PlayTransition(AnimatorTriggers::QBUnderCoverRecieve, done);
  }
  /// The drop-back of the play's family.
  void QB_PlayThrowAnimation(Completion done = {});
  void QB_PlayIdleWalkAnimation(Completion done = {}) { PlayIdleAnimation(done); }
  void PlayHandOffQB(Completion done = {}) { PlayTransition(AnimatorTriggers::HandOffQB, done); }
  void PlayActionComplete(Completion done = {}) {
    PlayTransition(AnimatorTriggers::QBPlayActionTrigger, done);
  }
  void QBThrowBall(Completion done = {});
  std::string_view ThrowAnimation2() const;
  void PlayQBWaitForSackAnimation(Completion done, std::string_view WhichSack) {
    PlayTransition(WhichSack, done);
  }
  void PlayQBSackAnimation(Completion done = {}) { PlayTransition(AnimatorTriggers::Sacked, done); }
  void QB_PlayCatchAnimation(Completion done = {}) { PlayTransition(AnimatorTriggers::QBCatchTrigger, done); }
  void PlayUCStanceAnimation(Completion done = {}) { PlayTransition(AnimatorTriggers::StanceUC, done); }

  // Everyone's clips.
  void PlayTransition(std::string_view name, Completion done = {});
  void PlayIdleAnimation(Completion done = {}) { PlayTransition(AnimatorTriggers::IdleTrigger, done); }
  void PlayHandOffRecieve(Completion done = {}) { PlayTransition(AnimatorTriggers::HandOffRecieve, done); }
  void PlayPickAndRun(Completion done = {}) { PlayTransition(AnimatorTriggers::PickAndRun, done); }
  void PlayFumbleDiveAnimation(Completion done = {}) { PlayTransition(AnimatorTriggers::FumbleDive, done); }
  void PlayStanceV2Animation(Completion done = {}) {
    PlayTransition(AnimatorTriggers::StanceTriggerV2, done);
  }
  void PlayBlockOffence(Completion done = {}) { PlayTransition(AnimatorTriggers::BlockTriggerOffence, done); }
  void PlayBlockDefence(Completion done = {}) { PlayTransition(AnimatorTriggers::BlockTriggerDefence, done); }
  void IdeltoWalk(Completion done = {}) { PlayTransition(AnimatorTriggers::WalkTrigger, done); }
  void PlayWaitforCatch(Completion done = {}) { PlayTransition(AnimatorTriggers::WaitForCatch, done); }
  void PlayFumbleAnimation(Completion done = {}) { PlayTransition(AnimatorTriggers::FumbleCatch, done); }
  void PlaySackOffenceAnimation(Completion done = {}) { PlayTransition(AnimatorTriggers::SackOffence, done); }
  void PlayActionSecondPlayer(Completion done = {}) {
    PlayTransition(AnimatorTriggers::PlayActionSecondPlayer, done);
  }
  void PlayCenterPlayerStanceAnimation(Completion done = {});

  /// Lets the player's pace run down to nothing; then he walks on. A second call while he slows down
  /// changes nothing, so that he always loses his pace at the same rate.
  void RunToStop();
  /// Eases the animator's "Speed" to a value. A `StopSpeed` of 0 is the usual rate.
  void SetPlayerSpeed(float RequiredSpeed, float StopSpeed);

 private:
  void OnCreate() override;
  void Fire(std::string_view trigger);
  void FireOnce(std::string_view trigger);
  Routine AnimationPlayer(Completion done, std::string name);
  Routine BeginStop();
  Routine SetAnimatorSpeed(float StopSpeed);

  RoutineHandle stopping_;
};

}  // namespace tevra
