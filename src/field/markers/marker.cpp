/*
 * Draws a marker's route lines and previews the route by walking the marker along it. The preview
 * event reaches MovePlayer, which hands a curve to the Traverse routine and a straight route to
 * PhysicsStep. All markers share one count of running previews in the editor's state: BeginPreview
 * raises it and switches the editor's input off, and each ending lowers it, the last one switching
 * the input on again.
 */
#include "field/markers/marker.h"

#include "field/editor_port.h"
#include "field/field_size.h"
#include "field/placement/positioner.h"
#include "platform/render/mesh_renderer.h"

namespace tevra {
namespace {

constexpr float kPreviewStep = 0.1f;
constexpr float kPreviewTurnEasing = 5;
constexpr size_t kCurveHandles = 3;

int& RunningPreviews() { return Port<EditorPort>().State().numberOfAnimationsPlaying; }

void SetEditorInput(bool on) {
  if (const Ref<Object> input = Port<EditorPort>().State().EventSystemGameObject) input->SetActive(on);
}

/// A playbook's handles may lie at height 0, where the turf would hide their lines.
Vec3 AboveTurf(Vec3 point) { return WithY(point, std::max(point.y, kTurfHeight + kMarkerHeight)); }

// With handles A and B, A's line runs to the marker and B's to A. Only the drawn points are
// lifted: a handle at height 0 stays there, while its line is drawn at 0.17 + 0.1 = 0.27.
void DrawChain(Vec3 start, const PlayEditorPlayerScript::Handles& handles) {
  for (const Ref<Object>& handle : handles) {
    handle->Get<LineRenderer>()->points = {AboveTurf(handle->Position()), AboveTurf(start)};
    start = handle->Position();
  }
}

}  // namespace

void MarkerLabel::SetText(std::string text) {
  text_ = std::move(text);
  MeshRenderer& lettering = *object().Get<MeshRenderer>();
  lettering.materials.at(0).texture = FindTexture("Markers/" + text_);
  // A text without a picture hides the lettering, but Text() still returns it.
  lettering.SetEnabled(lettering.materials.at(0).texture != nullptr);
}

void PlayEditorPlayerScript::OnEnable() {
  Listen(EditorPort::AnimatePlayEvent, &PlayEditorPlayerScript::MovePlayer);
}

void PlayEditorPlayerScript::Update() {
  if (_viewType != ViewType::GAME) return;
  mypos = object().Position();
  // Lines are redrawn only while the input is held, and not while any marker walks, since they
  // would then follow a marker that has left its start.
  if (Service<Input>().Held() && RunningPreviews() == 0) UpdateRoutes();
}

void PlayEditorPlayerScript::UpdateRoutes() {
  DrawChain(object().Position(), HandlePositionsList);
  DrawChain(object().Position(), CreepMovementhandlePositionsList);
}

void PlayEditorPlayerScript::BeginPreview() {
  SetEditorInput(false);
  ++RunningPreviews();
  startPos = object().Position();
  startRotation = object().Rotation();
}

// While the marker walks, its handles are taken off it so that they stay behind.
void PlayEditorPlayerScript::MovePlayer() {
  if (_viewType != ViewType::GAME) return;
  // The curve is tested first and wins if both flags are set. With too few handles for either kind
  // nothing begins, so the count stays right.
  if (IsCurveAdded && HandlePositionsList.size() >= kCurveHandles) {
    BeginPreview();
    p0 = startPos;
    p1 = HandlePositionsList[0]->Position();
    p2 = HandlePositionsList[1]->Position();
    p3 = HandlePositionsList[2]->Position();
    // The curve's handles are moved by their common parent, unlike those of a straight route,
    // which are detached one by one.
    HandlePositionsList[0]->Parent()->SetParent({});
    Start(Traverse());
  } else if (IslineAdded && !HandlePositionsList.empty()) {
    BeginPreview();
    for (const Ref<Object>& handle : HandlePositionsList) handle->SetParent({});
    waypoints = HandlePositionsList;
    shouldAnimateStraightPath = true;
  }
}

void PlayEditorPlayerScript::TurnToward(Vec3 point) {
  const Vec3 direction = WithY(point - object().Position(), 0);
  // On the point, or straight above it, there is no direction to face.
  if (Normalized(direction) == Vec3{}) return;
  object().SetRotation(Slerp(object().Rotation(), LookRotation(direction), kPreviewTurnEasing * DeltaTime()));
}

Routine PlayEditorPlayerScript::Traverse() {
  LogInfo("BEFPRE DECREASING : {}", RunningPreviews());
  // Time sets the pace here: a curve of any length takes totalTime, while a straight route
  // advances 0.1 per physics step.
  while (_timer <= totalTime) {
    _timer += DeltaTime();
    const Vec3 point = GetPoint(_timer / totalTime);
    TurnToward(point);
    object().SetPosition(point);
    co_await NextFrame();
  }
  object().SetPosition(startPos);
  // His creep handles turned with him.
  object().SetRotation(startRotation);
  // Reattached only after the pose is restored, so that the handles regain their places relative
  // to the marker.
  HandlePositionsList.at(0)->Parent()->SetParent(object());
  --RunningPreviews();
  EnableEventSystem();
  // MovePlayer does not reset the timer, so the next preview relies on this to start at p0.
  _timer = 0;
}

void PlayEditorPlayerScript::PhysicsStep() {
  if (!IslineAdded || !shouldAnimateStraightPath || RunningPreviews() <= 0) return;
  const Vec3 waypoint = waypoints.at(currentWaypoint)->Position();
  object().SetPosition(MoveTowards(object().Position(), waypoint, kPreviewStep));
  TurnToward(waypoint);
  // Close enough counts as reached: a handle 1 yard off at the same height takes 8 steps, when 0.2
  // is left.
  if (Distance(object().Position(), waypoint) > distanceThreshold) return;
  // ChangeWaypoint wraps round to the first handle, so the last one must be caught here or the
  // walk would never end.
  if (currentWaypoint + 1 < std::ssize(waypoints)) return ChangeWaypoint();
  EndStraightPreview();
}

void PlayEditorPlayerScript::EndStraightPreview() {
  LogInfo("Decreased numberof Playing animations : {}", RunningPreviews());
  --RunningPreviews();
  object().SetPosition(startPos);
  object().SetRotation(startRotation);
  for (const Ref<Object>& handle : HandlePositionsList) handle->SetParent(object());
  currentWaypoint = 0;
  EnableEventSystem();
  shouldAnimateStraightPath = false;
}

void PlayEditorPlayerScript::ChangeWaypoint() {
  if (!waypoints.empty()) currentWaypoint = (currentWaypoint + 1) % static_cast<int>(waypoints.size());
}

void PlayEditorPlayerScript::EnableEventSystem() {
  // Callers lower the count first. With three markers walking, the first two endings stop here and
  // leave the input off.
  if (RunningPreviews() != 0) return;
  LogInfo("Inside the Debug log EVENTSYSTEM");
  SetEditorInput(true);
}

void PlayEditorPlayerScript::onUiClick() {
  PlayerPostioner::Instance->CurrentSelectedPlayer = Role;
  PlayerPostioner::Instance->lastSelectedPlayer = Role;
  LogInfo("<<--asdasd");
  Port<EditorPort>().PaletteIconClicked(*this);
}

}  // namespace tevra
