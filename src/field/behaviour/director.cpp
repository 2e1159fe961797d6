/*
 * Fixes the point of the pass first, then the receiver nearest to it, then the defender nearest to
 * it. The order matters, because both players are measured against that point. Other code reads
 * the results through Catcher, ReceiverModel and BallDestination.
 */
#include "field/behaviour/director.h"

#include "field/rig/player_parts.h"

namespace tevra {
namespace {

using enum TeamPlayers;

constexpr int kDestinationHalfWidth = 20;

/// The first of those nearest to the point. Empty when there is nobody.
template <class PlaceOf>
Ref<Object> Nearest(const PlayerManager::Players& players, Vec3 point, PlaceOf place_of) {
  // On a tie min_element gives the earliest, so the order of the list decides.
  const auto nearest = std::ranges::min_element(
      players, {}, [&](const Ref<Object>& root) { return Distance(place_of(*root), point); });
  return nearest == players.end() ? nullptr : *nearest;
}

}  // namespace

void AMovementAI::OnPlayStart() {
  DecideBallDestination();
  DecideBallReceiver();
}

void AMovementAI::DecideBallDestination() {
  const auto x = static_cast<float>(RandomInt(-kDestinationHalfWidth, kDestinationHalfWidth));
  // With the centre at z 20 and 10 to go, the ball is meant for z 30. A centre must already be
  // registered, or at throws.
  _ballDestination = {x, 0, PlayerManager::Instance->C.at(0)->Position().z + YardsToGo};
}

void AMovementAI::DecideBallReceiver() {
  PlayerManager& registry = *PlayerManager::Instance;
  const auto candidates =
      registry.WR.empty() ? registry.WithRoles({TE, HB, FB}) : registry.WithRoles({WR, TE});
  BallRecevier = Nearest(candidates, _ballDestination, [](const Object& root) { return root.Position(); });
  BallRecevier->name += "Reciever";
  RigOf(*BallRecevier).player->AmIBallReciever = true;
  DecideTacklingPlayer();
}

void AMovementAI::DecideTacklingPlayer() {
  PlayerManager& registry = *PlayerManager::Instance;
  PlayerManager::Players candidates = registry.WithRoles({DB, SS, FS});
  // The first free safety wins a tie.
  if (!registry.FS.empty()) candidates.insert(candidates.begin(), registry.FS.front());
  if (registry.FS.empty() && registry.DB.empty()) candidates = registry.WithRoles({SS, LB});
  if (candidates.empty()) candidates = registry.WithRoles({DE, DT, NT});

  // Defenders are measured by their models, receivers by their roots.
  InterceptingPlayer =
      Nearest(candidates, _ballDestination, [](const Object& root) { return root.Child(0).Position(); });
  RigOf(*InterceptingPlayer).playerMovement_AI->IsIntercepter = true;
  InterceptingPlayer->name.insert(0, "InterCepter ");
}

}  // namespace tevra
