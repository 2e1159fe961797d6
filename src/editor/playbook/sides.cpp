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

/// Records keep their points on the ground, whatever height the field draws them at.
Vec3 OnGround(Vec3 point) { return WithY(point, 0); }

/// A recorded point, moved as far as the field has moved it since it was placed from the record. A point that
/// has not moved keeps its record to the last digit.
Vec3 Moved(Vec3 recorded, Vec3 placed, Vec3 now) {
  // The shift seen on the field is added to the record: recorded x 3, placed at 5 and now at 7,
  // gives 3 + 7 - 5 = 5. The equality test comes first because adding and subtracting floats could
  // alter a point that did not move.
  return now == placed ? recorded : OnGround(recorded + now - placed);
}

/// The same for a route: points beyond those that were placed are new, and are taken as they stand.
std::vector<Vec3> Moved(const std::vector<Vec3>& recorded, const std::vector<Vec3>& placed,
                        const std::vector<Vec3>& now, Vec3 offset) {
  std::vector<Vec3> points;
  points.reserve(now.size());
  // Points are paired by index, and the result is as long as `now`, so points taken off the field
  // drop out. With two recorded points and three on the field, the third becomes its field
  // position less the offset.
  for (size_t i = 0; i < now.size(); ++i) {
    points.push_back(i < recorded.size() && i < placed.size() ? Moved(recorded[i], placed[i], now[i])
                                                              : OnGround(now[i] - offset));
  }
  return points;
}

}  // namespace

void PlayAnimationbackButton::DeletePlayers() {
  // The ball is detached first: if it hangs on a figure, it would be destroyed along with it.
  Ball::_instance->UnparentMe();
  DeletePlayersGeneric(*offensivePlayers3D);
  DeletePlayersGeneric(*offensivePlayersUI);
}

void PlayEditor::ClearPlayDataOnfield() {
  // The stances in this entry refer to the markers that are cleared below, so the entry has to go
  // with them.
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
    // A doomed child is still listed under its parent; taking it in would upset the pairing of
    // markers with records.
    if (!child->IsDoomed()) markers.push_back(child->Get<PlayEditorPlayerScript>().Get());
  }
  return markers;
}

PlayEditor::Stance PlayEditor::StanceOf(PlayEditorPlayerScript& marker) {
  return {marker, marker.object().Position(), marker.RouteType, Positions(marker.HandlePositionsList),
          Positions(marker.CreepMovementhandlePositionsList)};
}

// Builds each player from his marker alone, then puts back as much of his record as still holds.
// An untouched marker returns the record whole. An edited one keeps the marker's role, team and
// route type, and its points are the recorded ones plus their shift.
PlayEditor::Players PlayEditor::Capture(Side side) {
  // Nothing can have been edited in the frame of the placing.
  NotePlacedSides(true);
  // The lookup follows the noting, which may erase the entry. Without an entry the offset is zero.
  const auto placed = placed_.find(side);
  const Vec3 offset = placed == placed_.end() ? Vec3{} : placed->second.offset;
  Players players;
  for (PlayEditorPlayerScript* marker : Markers(side)) {
    const Stance now = StanceOf(*marker);
    Data::PlayPlayerData player{marker->Role,
                                marker->Team,
                                OnGround(marker->mypos - offset),
                                marker->RouteType,
                                Moved({}, {}, now.handles, offset),
                                Moved({}, {}, now.creep, offset)};
    if (placed != placed_.end()) {
      const std::vector<Stance>& stances = placed->second.stances;
      // An index into the stances is also an index into the players; NotePlacedSides drops a side
      // whose counts differ.
      const auto was = std::ranges::find(stances, now.marker, &Stance::marker);
      if (was != stances.end()) {
        const Data::PlayPlayerData& record =
            placed->second.players[static_cast<size_t>(was - stances.begin())];
        if (*was == now) {
          player = record;
        } else {
          player.Position = Moved(record.Position, was->spot, now.spot);
          player.RoutePositions = Moved(record.RoutePositions, was->handles, now.handles, offset);
          player.CreepRoutePositions = Moved(record.CreepRoutePositions, was->creep, now.creep, offset);
        }
      }
    }
    players.push_back(std::move(player));
  }
  return players;
}

void PlayEditor::Place(Side side, const Players& players) {
  side == Side::OFFENSE ? ClearPlayDataOnfield() : ClearCoverageDataOnfield();
  // The parent returns to the origin before the placing; where it stands when the stances are
  // noted becomes the offset that Capture subtracts.
  MarkerParent(side).SetPosition({});
  for (const Data::PlayPlayerData& player : players) {
    PlayerPostioner::Instance->InstantiatePlayerOnField(
        player.PlayerTeam, player.Position, PlayEditorPlayerScript::ViewType::GAME, player.RoleName,
        player.RoutePositions, player.CreepRoutePositions, player.PlayerPathType);
  }
  // Stored after the clearing above, which erases the side's entry.
  placed_[side] = {.players = players, .placed_in_frame = Engine::Current().clock().frame};
}

// Takes the field as it stands as the baseline for later edits, once per placing. Without `now` it
// waits for a later frame: a side placed in frame 100 is passed over in frame 100 and noted from
// 101 on. The noted flag keeps edited markers from becoming a new baseline.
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
