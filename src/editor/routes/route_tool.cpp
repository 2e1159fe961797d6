/*
 * Builds routes on markers and edits them with the mouse. New handles and curves are attached
 * under a marker, which records them in its chains and flags; those flags decide what may be added
 * next. Each frame a press picks a grip by ray, holding moves the picked handle, and the release
 * forgets the grip. Where a marker has a 3D figure with a walker, the walker's list of points is
 * kept up as handles are added and dragged.
 */
#include "editor/routes/route_tool.h"

#include "editor/playbook/play_editor.h"
#include "field/layers.h"
#include "field/placement/positioner.h"
#include "platform/render/camera.h"

namespace tevra {
namespace {

using PlayEditorEnums::Team;

// Relative to the marker, so handles added one after another start on the same spot until they are
// dragged apart.
const Vec3 kNewHandlePlace{0, 0, 5};

bool MayPickHandles() {
  const PlayEditor& editor = *PlayEditor::Instance;
  const bool offence = PlayerPostioner::Instance->CurrentSelectedTeam == Team::OFFENSE;
  return editor.numberOfAnimationsPlaying == 0 &&
         (offence ? editor.IsPlayEditingMode : editor.IsCoverageEditingMode) && IsPointerOnFlatField();
}

Ray PointerRay() { return Camera::Main()->ScreenToRay(Service<Input>().Pointer()); }

}  // namespace

void RoutePositioner::OnCreate() {
  _instance = this;
  // One bit per layer: layer 3 would give the mask 8.
  layerMask = 1u << kRoutePositionerLayer;
}

void RoutePositioner::DisplayTransformsForRoute(int routeType) {
  // As with the markers, only the side that is being edited takes a route.
  if (!playerScript || !PlayEditor::Instance->IsEditingRoutesOf(playerScript->Team)) return;
  LogInfo("Route Type {}", routeType);
  const auto type = static_cast<PathType>(routeType);
  // A curve needs a marker with neither a line nor a curve. A straight handle is refused just
  // after a curve, so a line can grow handle by handle, and a creep handle goes with either kind.
  if (type == PathType::CURVE && playerScript && !playerScript->IsCurveAdded && !playerScript->IslineAdded) {
    curvedPositions = AttachCurve(*playerScript).GetLine().points;
  }
  if (type != PathType::STRAIGHT && type != PathType::CREEPMOVEMENT) return;
  if (!playerScript || (type == PathType::STRAIGHT && playerScript->IsCurveAdded)) {
    return LogInfo("There was no object selected!");
  }
  if (type == PathType::STRAIGHT) playerScript->RouteType = type;
  AddNextHandle(type == PathType::CREEPMOVEMENT);
}

void RoutePositioner::AddNextHandle(bool creep) {
  const Object& handle = AppendHandle(*playerScript, kNewHandlePlace, creep);
  if (!playerScript->associated3DModel) return;
  offensePlayer = playerScript->associated3DModel->Child(0).Get<PlayAnimateScript>();
  if (!offensePlayer) return;
  // The walker sets its trigger straight to these points, so it gets the handle's world position
  // and not the place relative to the marker.
  offensePlayer->handlePositions.push_back(handle.Position());
  offensePlayer->isStraightPath = true;
}

Object& RoutePositioner::AppendHandle(PlayEditorPlayerScript& marker, Vec3 place, bool creep) {
  auto& chain = creep ? marker.CreepMovementhandlePositionsList : marker.HandlePositionsList;
  Object& handle = Instantiate(positionHandlePrefab, marker.object(), {place});
  // Read before the handle is appended, so the old length is the new handle's index: 0 in an empty
  // chain, 2 after two handles.
  currentPositionIndex = static_cast<int>(chain.size());
  chain.emplace_back(handle);
  currentHandleScript = handle.Get<HandleScript>();
  currentHandleScript->playerSelected = currentHandleScript->playerScript = marker;
  currentHandleScript->SetIndexInList(currentPositionIndex);
  if (creep || marker.Team == Team::DEFENSE)
    currentHandleScript->SetColor(creep ? kCreepHandleColor : kDefenceHandleColor);
  // A creep handle does not count as a line, so the marker can still take a curve afterwards.
  if (!creep) marker.IslineAdded = true;
  marker.UpdateRoutes();
  return handle;
}

// Does not look for a route that is already there; callers test IslineAdded and IsCurveAdded
// first. Pick later finds the owner of a curve's handle through myParent.
CurveScript& RoutePositioner::AttachCurve(PlayEditorPlayerScript& marker) const {
  CurveScript& curve = *Instantiate(curveHandler, marker.object()).Get<CurveScript>();
  curve.myParent = marker;
  if (marker.Team == Team::DEFENSE) curve.SetColor(kDefenceHandleColor);
  marker.RouteType = PathType::CURVE;
  marker.IsCurveAdded = true;
  return curve;
}

void RoutePositioner::UpdateCurvePoints(const std::vector<Vec3>& curveList) {
  if (offensePlayerForCurve) offensePlayerForCurve->SetCurvePathPositions(curveList);
}

void RoutePositioner::Update() {
  if (const Ref<Object> picked = PlayerPostioner::Instance->LastSavedPlayer()) {
    playerScript = picked->Get<PlayEditorPlayerScript>();
  }
  const Input& input = Service<Input>();
  if (input.Pressed() && MayPickHandles()) Pick();
  if (input.Held() && currentlySelectedHandle) Drag();
  if (!input.Released()) return;
  XHandleSelected = ZHandleSelected = XZHandleSelected = false;
  currentlySelectedHandle = nullptr;
}

// Climbs from the grip that was hit to its handle, two levels up, and then to the handle's parent,
// which tells a curve's handle from one that sits on a marker.
void RoutePositioner::Pick() {
  const std::optional<RayHit> hit = RayCast(PointerRay(), INFINITY, layerMask);
  if (!hit) return;
  const Object& grip = hit->collider->object();
  const Ref<Object> handle = grip.Parent()->Parent();
  const Ref<HandleScript> picked = handle->Get<HandleScript>();
  const Ref<CurveScript> curve = handle->Parent()->Get<CurveScript>();
  const Ref<PlayEditorPlayerScript> owner = curve ? curve->myParent : picked->playerScript;
  // Tested before any selection changes, so a click on the other side's handle leaves the current
  // selection alone.
  if (!owner || !PlayEditor::Instance->IsEditingRoutesOf(owner->Team)) return;
  currentlySelectedHandle = hit->collider->object();
  currentHandleScript = picked;
  // Stays -1 for a handle outside HandlePositionsList, such as a creep handle, and Drag then
  // leaves the walker's points alone.
  indexOfHandle = -1;
  for (int i = 0; playerScript && i < std::ssize(playerScript->HandlePositionsList); ++i) {
    if (playerScript->HandlePositionsList[i] == handle) indexOfHandle = i;
  }
  if (!curve) playerScript = currentHandleScript->playerScript;
  if (previousHandleScript && previousHandleScript != currentHandleScript)
    previousHandleScript->handles->SetActive(false);
  previousHandleScript = currentHandleScript;

  XHandleSelected = grip.tag == "XHandle";
  ZHandleSelected = grip.tag == "ZHandle";
  XZHandleSelected = grip.tag == "XZHandle";
  if (XZHandleSelected) currentHandleScript->handles->SetActive(true);
}

void RoutePositioner::Drag() {
  Object& handle = currentHandleScript->object();
  // Takes the origin of the ray and not a hit on the ground, which fits a camera that looks
  // straight down without perspective. For a handle at x 2, z 4 and a pointer at x 7, z 9, the X
  // grip gives 7, 4 and the XZ grip 7, 9.
  const Vec3 pointer = PointerRay().origin;
  handleParentPostion = WithY(handle.Position(), kRouteLineHeight);
  if (XHandleSelected || XZHandleSelected) handleParentPostion.x = pointer.x;
  if (ZHandleSelected || XZHandleSelected) handleParentPostion.z = pointer.z;
  handle.SetPosition(handleParentPostion);

  if (!offensePlayer || !offensePlayer->isStraightPath || indexOfHandle < 0) return;
  if (indexOfHandle >= std::ssize(offensePlayer->handlePositions)) {
    return LogError("indexOfHandle is bigger than handlePositions.Count");
  }
  offensePlayer->handlePositions[indexOfHandle] = handleParentPostion;
}

void SelectionRing::LateUpdate() {
  const Ref<PlayEditorPlayerScript> marker = RoutePositioner::_instance->playerScript;
  object().Get<MeshRenderer>()->SetEnabled(marker && PlayEditor::Instance->IsEditingRoutes());
  // The ring takes the marker's x and z but keeps its own height.
  if (marker) object().SetPosition(WithY(marker->object().Position(), object().Position().y));
}

}  // namespace tevra
