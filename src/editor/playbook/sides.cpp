// From records to players on the field, and back.
#include "editor/playbook/sides.h"

#include "editor/playbook/play_editor.h"
#include "field/ball/ball.h"
#include "field/placement/positioner.h"
#include "field/rig/player_registry.h"

namespace tevra {
namespace {

Object& MarkerParent(PlayEditorEnums::Team side) {
  const PlayerPostioner& positioner = *PlayerPostioner::Instance;
  return side == PlayEditorEnums::Team::OFFENSE ? *positioner.UIFieldPlayerParentOffense
                                                : *positioner.UIFieldPlayerParentDefense;
}

std::vector<Vec3> Positions(const PlayEditorPlayerScript::Handles& handles) {
  std::vector<Vec3> positions;
  positions.reserve(handles.size());
  for (const Ref<Object>& handle : handles) positions.push_back(handle->Position());
  return positions;
}

}  // namespace

void PlayAnimationbackButton::DeletePlayers() {
  Ball::_instance->UnparentMe();
  DeletePlayersGeneric(*offensivePlayers3D);
  DeletePlayersGeneric(*offensivePlayersUI);
}

void PlayEditor::ClearPlayDataOnfield() {
  PlayerManager::Instance->ClearAllOffence();
  PlayerManager::Instance->ClearAllOffence2d();
  Delete3dModelOffence();
}

void PlayEditor::ClearCoverageDataOnfield() {
  PlayerManager::Instance->ClearAllDefence();
  PlayerManager::Instance->ClearAllDefence2d();
  Delete3dModelDefence();
}

void PlayEditor::Delete3dModelOffence() { FindComponent<PlayAnimationbackButton>()->DeletePlayers(); }

void PlayEditor::Delete3dModelDefence() { FindComponent<PlayAnimationbackButton>()->DeletePlayersDefence(); }

std::vector<PlayEditorPlayerScript*> PlayEditor::Markers(Side side) {
  std::vector<PlayEditorPlayerScript*> markers;
  for (const Object* child : MarkerParent(side).Children()) {
    if (!child->IsDoomed()) markers.push_back(child->Get<PlayEditorPlayerScript>().Get());
  }
  return markers;
}

PlayEditor::Players PlayEditor::Capture(Side side) {
  Players players;
  for (const PlayEditorPlayerScript* marker : Markers(side)) {
    players.push_back({marker->Role, marker->Team, marker->mypos, marker->RouteType,
                       Positions(marker->HandlePositionsList),
                       Positions(marker->CreepMovementhandlePositionsList)});
  }
  return players;
}

void PlayEditor::Place(Side side, const Players& players) {
  side == Side::OFFENSE ? ClearPlayDataOnfield() : ClearCoverageDataOnfield();
  MarkerParent(side).SetPosition({});
  for (const Data::PlayPlayerData& player : players) {
    PlayerPostioner::Instance->InstantiatePlayerOnField(
        player.PlayerTeam, player.Position, PlayEditorPlayerScript::ViewType::GAME, player.RoleName,
        player.RoutePositions, player.CreepRoutePositions, player.PlayerPathType);
  }
}

}  // namespace tevra
