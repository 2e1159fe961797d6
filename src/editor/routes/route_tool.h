#pragma once

#include "editor/routes/route_walkers.h"
#include "field/markers/route_handles.h"

namespace tevra {

/// Gives a marker the handles of a route, and lets the mouse drag them.
class RoutePositioner : public Component {
 public:
  static inline Ref<RoutePositioner> _instance;

  Template positionHandlePrefab;
  Template curveHandler;
  /// The grip that is being dragged.
  Ref<Object> currentlySelectedHandle;
  /// The marker that the tool works on.
  Ref<PlayEditorPlayerScript> playerScript;
  Ref<PlayAnimateScript> offensePlayer;
  Ref<PlayAnimateScript> offensePlayerForCurve;

  /// Adds a straight handle, a curve or a creep handle, by its PathType's number.
  void DisplayTransformsForRoute(int routeType);
  /// A handle at a place relative to the marker, at the end of one of his two chains.
  Object& AppendHandle(PlayEditorPlayerScript& marker, Vec3 place, bool creep);
  CurveScript& AttachCurve(PlayEditorPlayerScript& marker) const;

  void UpdateCurvePoints(const std::vector<Vec3>& curveList);
  /// The markers redraw their own lines, so there is nothing to do.
  void UpdateLines() {}
  static Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) { return CubicBezier(p0, p1, p2, p3, t); }

 private:
  void OnCreate() override;
  void Update() override;
  void AddNextHandle(bool creep);
  void Pick();
  void Drag();

  uint32_t layerMask = 0;
  bool XHandleSelected = false, ZHandleSelected = false, XZHandleSelected = false;
  int indexOfHandle = -1;
  int currentPositionIndex = -1;
  Vec3 handleParentPostion;
  Ref<HandleScript> currentHandleScript, previousHandleScript;
  std::vector<Vec3> curvedPositions;
};

/// A ring that shows which marker the route tool works on.
class SelectionRing : public Component {
 private:
  void LateUpdate() override;
};

}  // namespace tevra
