// The panel of ready-made routes for the marker that was picked last.
#pragma once

#include <vector>

#include "frame/play_enums.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace tevra {

struct RouteList {
  PlayEditorEnums::PathType routetype{};
  PlayEditorEnums::RouteTypes RouteTypes{};
};

/// The routes that a role is offered.
struct PlayerRouteClass {
  PlayEditorEnums::TeamPlayers Role{};
  std::vector<tevra::RouteList> RouteList;
};

class GridLayout : public Component {
 public:
  std::vector<PlayerRouteClass> Players_Routes;
  Ref<Object> Content;
  Template RoutesPrefab;

  void ShowRoutes();
  void DestroyPreviousButtons() { Content->DestroyChildren(); }
  /// The row of the role with that name, or -1.
  int GetIndexinPlayerRoutesList(std::string_view thisAssetName) const;
};

/// One button of the panel.
class GridPrefab : public Component {
 public:
  /// What the last click put down: the route tool's handle, or its curve.
  Template gameObjectToSpawn;
  bool isStraightPath = false;
  PlayEditorEnums::RouteTypes RouteTypes{};
  PlayEditorEnums::PathType PathType{};
  Ref<Text> myName;
  PlayEditorEnums::TeamPlayers role{};

  /// Gives the route to the marker unless he has one already, and closes the panel.
  void OnPrefabClick();
};

}  // namespace tevra
