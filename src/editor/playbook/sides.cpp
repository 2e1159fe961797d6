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
  placed_.erase(Side::OFFENSE);
  PlayerManager::Instance->ClearAllOffence();
  PlayerManager::Instance->ClearAllOffence2d();
  Delete3dModelOffence();
}

void PlayEditor::ClearCoverageDataOnfield() {
  placed_.erase(Side::DEFENSE);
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

PlayEditor::Stance PlayEditor::StanceOf(PlayEditorPlayerScript& marker) {
  return {marker, marker.object().Position(), marker.RouteType, Positions(marker.HandlePositionsList),
          Positions(marker.CreepMovementhandlePositionsList)};
}

PlayEditor::Players PlayEditor::Capture(Side side) {
  // Nothing can have been edited in the frame of the placing.
  NotePlacedSides(true);
  const auto placed = placed_.find(side);
  const Vec3 offset = placed == placed_.end() ? Vec3{} : placed->second.offset;
  const auto in_record_frame = [offset](std::vector<Vec3> points) {
    for (Vec3& point : points) point -= offset;
    return points;
  };
  Players players;
  for (PlayEditorPlayerScript* marker : Markers(side)) {
    const Stance now = StanceOf(*marker);
    if (placed != placed_.end()) {
      const std::vector<Stance>& stances = placed->second.stances;
      const auto same = std::ranges::find(stances, now);
      if (same != stances.end()) {
        players.push_back(placed->second.players[static_cast<size_t>(same - stances.begin())]);
        continue;
      }
    }
    players.push_back({marker->Role, marker->Team, marker->mypos - offset, marker->RouteType,
                       in_record_frame(Positions(marker->HandlePositionsList)),
                       in_record_frame(Positions(marker->CreepMovementhandlePositionsList))});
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
  placed_[side] = {.players = players, .placed_in_frame = Engine::Current().clock().frame};
}

void PlayEditor::NotePlacedSides(bool now) {
  const int64_t frame = Engine::Current().clock().frame;
  for (auto placed = placed_.begin(); placed != placed_.end();) {
    auto& [side, record] = *placed;
    if (!record.noted && (now || frame > record.placed_in_frame)) {
      record.noted = true;
      for (PlayEditorPlayerScript* marker : Markers(side)) record.stances.push_back(StanceOf(*marker));
      record.offset = MarkerParent(side).Position();
      // Some records did not make a marker: which record belongs to which marker is no longer known.
      if (record.stances.size() != record.players.size()) {
        placed = placed_.erase(placed);
        continue;
      }
    }
    ++placed;
  }
}

}  // namespace tevra
