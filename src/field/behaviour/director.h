#pragma once

#include "field/play_context.h"

namespace tevra {

/// Decides at the start of every play where the pass goes, who catches it, and who would intercept it.
class AMovementAI : public Component {
 public:
  static inline Ref<AMovementAI> _instance;

  float YardsToGo = 10;  ///< From the centre to the ball's destination.
  // Both are players' roots.
  Ref<Object> BallRecevier;
  Ref<Object> InterceptingPlayer;
  /// How far ahead of a runner a tackler aims, as a share of the distance between them.
  float TackleOffset = 0;

  Vec3 BallDestination() const { return _ballDestination; }
  Object& ReceiverModel() const { return BallRecevier->Child(0); }
  /// The root of whoever the outcome gives the pass to.
  Object& Catcher() const { return IsInterception(Outcome()) ? *InterceptingPlayer : *BallRecevier; }

  void OnPlayStart();
  void DecideBallDestination();
  void DecideBallReceiver();
  void DecideTacklingPlayer();

 private:
  void OnCreate() override { _instance = this; }
  void OnEnable() override { Listen(GameController::PlayStartEvent, &AMovementAI::OnPlayStart); }

  Vec3 _ballDestination;
};

}  // namespace tevra
