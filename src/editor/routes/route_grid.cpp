/*
 * Fills a panel with one button for each route that the last selected player's role is offered,
 * and lays the clicked route on the last saved marker. A button carries the number of its route,
 * which is the index into the playbook's route data. The click reads the stored path from there
 * and hands it to the route tool, as a chain of handles or as a curve. A marker that already has a
 * line or a curve is left as it is.
 */
#include "editor/routes/route_grid.h"

#include "editor/playbook/play_editor.h"
#include "editor/routes/route_tool.h"
#include "field/placement/positioner.h"
#include "field/rig/player_rig.h"

namespace tevra {
namespace {

// Nodes are relative to the marker, while `previous` holds world positions, starting at the marker
// itself. A block route gets its block at the last handle, turned to the point before it; with a
// single node it faces the marker. The last node is recognised by address, so an equal point
// earlier in the route does not match.
void GiveChain(PlayEditorPlayerScript& marker, const PlayBooksData::RouteData& route) {
  marker.RouteType = route.pathType;
  Vec3 previous = marker.object().Position();
  for (const Vec3& node : route.NodePositions) {
    Object& handle = RoutePositioner::_instance->AppendHandle(marker, node, false);
    if (route.pathType == PathType::BLOCK && &node == &route.NodePositions.back()) {
      LogInfo("Angle{}", YawOf(previous - handle.Position()));
      FaceLevel(Instantiate(PlayerPostioner::Instance->BlockPrefab, handle), previous);
    }
    previous = handle.Position();
  }
}

void GiveCurve(PlayEditorPlayerScript& marker, const PlayBooksData::RouteData& route) {
  const CurveScript& curve = RoutePositioner::_instance->AttachCurve(marker);
  // Stops at the shorter list: with four handles and three nodes, the fourth handle keeps the
  // place the prefab gave it.
  for (size_t i = 0; i < std::min(curve.handlePositions.size(), route.NodePositions.size()); ++i) {
    curve.handlePositions[i]->SetLocalPosition(route.NodePositions[i]);
  }
}

}  // namespace

void GridLayout::ShowRoutes() {
  using PlayEditorEnums::Team;
  const PlayEditor& editor = *PlayEditor::Instance;
  const PlayerPostioner& positioner = *PlayerPostioner::Instance;
  const Team other_side = editor.IsPlayEditingMode ? Team::DEFENSE : Team::OFFENSE;
  if (!editor.IsEditingRoutes() || positioner.LastSelectedPlayerTeam == other_side)
    return object().SetActive(false);

  // The old buttons go before the row is looked up, so a role without a row shows an empty panel
  // and not another role's routes.
  DestroyPreviousButtons();
  LogInfo("{}Index ", NameOf(positioner.lastSelectedPlayer));
  const int row = GetIndexinPlayerRoutesList(NameOf(positioner.lastSelectedPlayer));
  if (row < 0) return;
  for (const RouteList& route : Players_Routes[row].RouteList) {
    GridPrefab& button = *Instantiate(RoutesPrefab, Content).Get<GridPrefab>();
    button.role = positioner.lastSelectedPlayer;
    button.RouteTypes = route.RouteTypes;
    button.PathType = route.routetype;
    button.myName->text = NameOf(route.RouteTypes);
  }
}

int GridLayout::GetIndexinPlayerRoutesList(std::string_view thisAssetName) const {
  const auto found = std::ranges::find(Players_Routes, thisAssetName,
                                       [](const PlayerRouteClass& row) { return NameOf(row.Role); });
  return found == Players_Routes.end() ? -1 : static_cast<int>(found - Players_Routes.begin());
}

void GridPrefab::OnPrefabClick() {
  LogInfo("Clicked (RouteType): {}, and (PathType) : {} for : {}", NameOf(RouteTypes), NameOf(PathType),
          NameOf(role));
  object().GetAbove<GridLayout>()->object().SetActive(false);
  const auto& routes = PlayEditor::Playbook()._RouteData;
  const Ref<Object> picked = PlayerPostioner::Instance->LastSavedPlayer();
  // The cast to an unsigned type turns a negative number into a huge one, so this single test
  // rejects both ends.
  if (!picked || static_cast<size_t>(RouteTypes) >= routes.size()) return;

  const PlayBooksData::RouteData& route = routes[static_cast<size_t>(RouteTypes)];
  PathType = route.pathType;
  RouteTypes = route.RouteName;
  LogInfo("path type {}", NameOf(PathType));
  isStraightPath = PathType == tevra::PathType::STRAIGHT || PathType == tevra::PathType::BLOCK;
  gameObjectToSpawn = isStraightPath ? RoutePositioner::_instance->positionHandlePrefab
                                     : RoutePositioner::_instance->curveHandler;
  // A record holds one kind of path, so a second route, or a changed kind alone, would be saved as nonsense.
  PlayEditorPlayerScript& marker = *picked->Get<PlayEditorPlayerScript>();
  if (marker.IslineAdded || marker.IsCurveAdded || !PlayEditor::Instance->IsEditingRoutesOf(marker.Team))
    return;
  isStraightPath ? GiveChain(marker, route) : GiveCurve(marker, route);
}

}  // namespace tevra
