#pragma once

#include <array>
#include <optional>
#include <vector>

#include "field/markers/marker.h"
#include "platform/render/mesh_renderer.h"

namespace tevra {

/// Lines and curves are drawn at this height.
inline constexpr float kRouteLineHeight = 1;
inline constexpr Color kDefenceHandleColor{0.25f, 0.55f, 1};
inline constexpr Color kCreepHandleColor{0.35f, 1, 0.45f};

/// A point of a route. Its object carries the line back to the point before it; child 0 holds the grips for
/// one axis, and child 1 the knob, which is the free grip.
class HandleScript : public Component {
 public:
  Ref<PlayEditorPlayerScript> playerSelected;
  Ref<PlayEditorPlayerScript> playerScript;
  /// The axis grips, shown only on the handle that is being edited.
  Ref<Object> handles;

  int indexInList() const { return IndexInList; }
  int previousIndex() const { return _previousIndex; }
  int nextIndex() const { return _nextIndex; }
  void SetIndexInList(int index);

  /// Of the knob, and of the line that leads to it.
  void SetColor(Color color);

 private:
  int IndexInList = -1;
  int _previousIndex = 0;
  int _nextIndex = 0;
};

/// A curved route: a cubic Bezier from its own position through its three handles, which are its children.
class CurveScript : public Component {
 public:
  std::vector<Ref<Object>> handlePositions;
  int resolutionPoints = 100;
  std::vector<Vec3> curveVectors;
  Ref<PlayEditorPlayerScript> myParent;

  LineRenderer& GetLine() const { return *_line; }
  static Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) { return CubicBezier(p0, p1, p2, p3, t); }
  /// Hands the points to the marker's player.
  void UpdateCurvePoints(const std::vector<Vec3>& points);
  /// Of the line and of the three knobs.
  void SetColor(Color color);

 private:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;

  Ref<LineRenderer> _line;
  /// The control points of `curveVectors`. In a match they never move, and the curve costs nothing.
  std::optional<std::array<Vec3, 4>> sampled_;
};

}  // namespace tevra
