/*
 * Makes a figure copy its flat marker in the play editor. OnCreate switches off the figure's own
 * player parts and its agent, so that nothing but the marker steers it. Each LateUpdate then
 * either stands the figure on the marker and redraws the route or, while the editor counts
 * animations as playing, leaves the move to Follow. The last idle frame sets home_, the start that
 * Follow compares with, and clears running_, so that the run clip is started once per run.
 */
#include "editor/view/marker_figure.h"

#include "field/editor_port.h"
#include "field/field_size.h"
#include "field/markers/route_handles.h"
#include "field/rig/player_parts.h"
#include "field/routes/route_runner.h"

namespace tevra {
namespace {

constexpr float kChalkHeight = kTurfHeight + 0.05f;
constexpr float kRunningPace = 2.5f;
constexpr float kTurnDegreesPerSecond = 600;

std::vector<Vec3> RouteOf(const PlayEditorPlayerScript& marker) {
  const auto& handles = marker.HandlePositionsList;
  // A curved route has its points on the handles' common parent; a straight one starts at the
  // marker and joins the handles in order.
  if (marker.IsCurveAdded && !handles.empty()) return handles[0]->Parent()->Get<CurveScript>()->curveVectors;
  std::vector<Vec3> points{marker.object().Position()};
  for (const Ref<Object>& handle : handles) points.push_back(handle->Position());
  return points;
}

}  // namespace

void MarkerFigure::OnCreate() {
  for (const Ref<Component>& part : object().Components()) {
    const bool stays =
        part == Ref<Component>(this) || part == Rig().animator || part == Rig().state_Machine_AI;
    // This component is a PlayerPart too, and would switch itself off if it were not among those
    // that stay.
    if (!stays && (dynamic_cast<PlayerPart*>(part.Get()) || part == Rig().agent)) part->SetEnabled(false);
  }
  // The marker decides where the figure is, so the clips must not move it as well.
  Rig().animator->root_motion = false;
  chalk_ = object().Add<LineRenderer>();
}

void MarkerFigure::LateUpdate() {
  const Ref<Object> placed = Rig().playerMovement_AI->Associated2dModel;
  if (!placed) return;
  const PlayEditorPlayerScript& marker = *placed->Get<PlayEditorPlayerScript>();
  const Vec3 spot = WithY(placed->Position(), kTurfHeight);
  if (Port<EditorPort>().State().numberOfAnimationsPlaying > 0) return Follow(spot);

  running_ = false;
  home_ = spot;
  object().SetPosition(spot);
  object().SetLocalRotation({});
  Rig().state_Machine_AI->PlayStanceAnimation();
  chalk_->color =
      marker.Team == PlayEditorEnums::Team::OFFENSE ? Color::Bytes(252, 212, 133) : kDefenceHandleColor;
  chalk_->points = RouteOf(marker);
  for (Vec3& point : chalk_->points) point.y = kChalkHeight;
}

void MarkerFigure::Follow(Vec3 spot) {
  const Vec3 step = spot - Position();
  // A marker that has finished jumps back to its start; the figure waits at the end for the others.
  if (running_ && GroundDistance(spot, home_) < 1e-3f) {
    return Rig().animator->SetFloat(NewAnimationTrigger::SpeedFloatTrigger, 0);
  }
  // Without a step there is no direction to face, so place and rotation stay as they are.
  if (Normalized(step) == Vec3{}) return;
  if (!std::exchange(running_, true)) Rig().state_Machine_AI->PlayRunAnimation(kRunningPace);
  object().SetPosition(spot);
  object().SetRotation(
      RotateTowards(object().Rotation(), LookRotation(step), kTurnDegreesPerSecond * DeltaTime()));
}

}  // namespace tevra
