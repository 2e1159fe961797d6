#pragma once

#include "field/play_context.h"
#include "platform/animation/animator.h"
#include "platform/physics/agent.h"
#include "platform/physics/collider.h"

namespace tevra {

class AnimatePlay3dView;
class BallControlScript;
class CollisionDetectionScript;
class ModelSetup;
class NavMeshMovement;
class Player;
class PlayerMovement_AI;
class State_Machine_AI;
class Stride;

/// The root of a field player. It stays where he lined up; its first child, the model, is what moves and
/// carries all of these components.
class AllPlayerScriptRef : public Component {
 public:
  Ref<PlayerMovement_AI> playerMovement_AI;
  Ref<BallControlScript> ballControlScript;
  Ref<ModelSetup> modelSetup;
  Ref<State_Machine_AI> state_Machine_AI;
  Ref<AnimatePlay3dView> animatePlay3DView;
  Ref<Player> player;
  Ref<CollisionDetectionScript> collisionDetectionScript;
  Ref<NavMeshMovement> navMeshMovement;
  Ref<Stride> stride;
  Ref<Animator> animator;
  Ref<Agent> agent;
  Ref<Collider> box;
  Ref<Object> MyChild;

  // Saved while he is frozen.
  float AnimatorSpeed = 0;
  float NavMeshSpeed = 0;

  /// Freezes him for the question, or lets him go on. Freezing him again keeps the speeds that the first
  /// freeze saved, and letting go of a player who is not frozen changes nothing.
  void SetPause(bool SetTo);

 private:
  bool paused_ = false;
};

/// The rig of a player, given his root or his model.
inline AllPlayerScriptRef& RigOf(const Object& root_or_model) {
  const Ref<AllPlayerScriptRef> above =
      root_or_model.Parent() ? root_or_model.Parent()->Get<AllPlayerScriptRef>() : nullptr;
  return above ? *above : *root_or_model.Get<AllPlayerScriptRef>();
}

/// A component of a player's model.
class PlayerPart : public Component {
 public:
  AllPlayerScriptRef& Rig() const {
    if (!rig_) rig_ = RigOf(object());
    return *rig_;
  }

 protected:
  Vec3 Position() const { return object().Position(); }
  float DistanceTo(const Object& other) const { return Distance(Position(), other.Position()); }

 private:
  mutable Ref<AllPlayerScriptRef> rig_;
};

/// Turns a figure to a point without tilting it.
inline void FaceLevel(Object& figure, Vec3 point) { figure.LookAt(WithY(point, figure.Position().y)); }

inline void StepToward(Object& figure, Vec3 point, float distance) {
  figure.SetPosition(MoveTowards(figure.Position(), point, distance));
}

/// A player's part in the pass.
class Player : public PlayerPart {
 public:
  bool AmIBallCarrier = false;
  bool AmIBallReciever = false;
  float speed = 0;
  float speedPerSec = 0;
  Vec3 lastPosition;
  Ref<Object> PlayerHandsPos;

  /// Takes him off his agent and lets him run out.
  void StopPlayer();

 private:
  void OnEnable() override { Listen(GameController::TouchDownDone, &Player::StopPlayer); }
  /// A developer's click with Tab held hides him.
  void Update() override;
};

/// Picks the idle variant of a figure that only stands about.
class FootballAnimation : public Component {
 public:
  Ref<Animator> _animator;

 private:
  void OnStart() override { _animator->SetInteger("RandomIdle", 1); }
};

}  // namespace tevra
