/*
 * Numbers and colours the points of a route, and keeps a curve's line, its sampled points and its
 * player's runner in step with four control points. CurveScript finds its line in OnCreate, adds
 * its handles to the marker in OnStart, for which myParent must already be set, and samples again
 * in Update only once a control point has moved.
 */
#include "field/markers/route_handles.h"

#include "field/editor_port.h"
#include "field/routes/route_runner.h"

namespace tevra {

void HandleScript::SetIndexInList(int index) {
  IndexInList = index;
  _previousIndex = index - 1;
  _nextIndex = index + 1;
}

void HandleScript::SetColor(Color color) {
  object().Child(1).Child(0).Get<MeshRenderer>()->materials.at(0).color = color;
  object().Get<LineRenderer>()->color = color;
}

void CurveScript::OnCreate() {
  _line = object().Get<LineRenderer>();
  // Until the first Update the line is one stroke: the points all lie on the curve's own position
  // except the last, which is at the last handle. resolutionPoints must be at least 1.
  _line->points.assign(resolutionPoints, object().Position());
  _line->points.back() = handlePositions.back()->Position();
  curveVectors.resize(resolutionPoints);
  for (const Ref<Object>& handle : handlePositions) handle->Get<LineRenderer>()->SetEnabled(false);
}

void CurveScript::OnStart() {
  std::ranges::copy(handlePositions, std::back_inserter(myParent->HandlePositionsList));
  myParent->RouteType = PathType::CURVE;
}

void CurveScript::SetColor(Color color) {
  _line->color = color;
  for (const Ref<Object>& handle : handlePositions) handle->Get<HandleScript>()->SetColor(color);
}

void CurveScript::Update() {
  const std::array controls{object().Position(), handlePositions.at(0)->Position(),
                            handlePositions.at(1)->Position(), handlePositions.at(2)->Position()};
  if (sampled_ == controls) return;
  sampled_ = controls;
  for (size_t i = 0; i < curveVectors.size(); ++i) {
    // Of 100 points, number 25 is taken at t = 0.25.
    const float t = static_cast<float>(i) / static_cast<float>(curveVectors.size());
    curveVectors[i] =
        WithY(GetPoint(controls[0], controls[1], controls[2], controls[3], t), kRouteLineHeight);
  }
  _line->points = curveVectors;
  Port<EditorPort>().UpdateCurvePoints(curveVectors);
  UpdateCurvePoints(curveVectors);
}

void CurveScript::UpdateCurvePoints(const std::vector<Vec3>& points) {
  // During a preview the curve is off its marker.
  if (!object().Parent() || !myParent->associated3DModel) return;
  RigOf(*myParent->associated3DModel).animatePlay3DView->CurveLIstPoints = points;
}

}  // namespace tevra
