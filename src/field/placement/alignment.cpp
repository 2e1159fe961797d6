// Moves both teams onto the ball. Each keeps its shape, since only the four parents move.
#include "field/ball/ball.h"
#include "field/field_size.h"
#include "field/placement/positioner.h"
#include "field/rig/player_parts.h"
#include "field/routes/route_runner.h"
#include "match/play_caller.h"
#include "platform/text/strings.h"

namespace tevra {
namespace {

const Vec3 kCentreFromBall{0.0123f, 0, -0.386f};
constexpr float kFrontFromBall = 1.5f;
constexpr float kCameraBehindCentre = 15;

constexpr float kUsualShift = 0.123171f;
constexpr float kCoverOneShift = 1;
constexpr float kOffManShift = 4.3f;

// The depths, beyond the ball, for which coverages are drawn.
/// Those who stand this near the line keep their depth, however short the room.
constexpr float kShallowest = 4;
constexpr float kDeepestUnderneath = 10.5f;
constexpr float kShallowestDeepZone = 11;
constexpr float kDrawnDeepest = 20;
/// Squeezed, the deep men keep to this last stretch before the deepest spot...
constexpr float kDeepBand = 1;
/// ...and those underneath stay this far short of them.
constexpr float kGapUnderDeep = 2.5f;

/// Moves a team's parent so that a point that moves with it comes to another.
void Carry(Object& parent, Vec3 from, Vec3 to) {
  parent.SetPosition(WithY(parent.Position() + to - from, kTurfHeight));
}

/// The middle of the defensive line, or failing that the origin of the coverage.
Vec3 FrontAnchor(const PlayerManager& players, const Object& defence) {
  if (!players.DE.empty()) return (players.DE.front()->Position() + players.DE.back()->Position()) / 2.0f;
  return players.NT.empty() ? defence.Position() : players.NT.front()->Position();
}

void RedrawRoutes(const Object& markers) {
  for (Object* marker : markers.Children()) marker->Get<PlayEditorPlayerScript>()->UpdateRoutes();
}

void SetDepth(Object& object, float z) { object.SetPosition({object.Position().x, object.Position().y, z}); }

/// Moves one defender's spot, and every handle of his route and of his creep, to their squeezed depths.
void SqueezeDefender(PlayEditorPlayerScript& marker, float line, float room) {
  const AnimatePlay3dView& runner = *RigOf(*marker.associated3DModel).animatePlay3DView;
  std::vector<std::pair<Ref<Object>, float>> spots;
  for (const auto* handles : {&runner.AllTargetPos, &runner.CreepMovementPos}) {
    for (const Ref<Object>& handle : *handles) spots.emplace_back(handle, handle->Position().z);
  }
  // The handles hang from the marker, so it moves first.
  const float z = line + SqueezedDepth(marker.object().Position().z - line, room);
  SetDepth(marker.object(), z);
  SetDepth(*marker.associated3DModel, z);
  for (auto& [handle, was] : spots) SetDepth(*handle, line + SqueezedDepth(was - line, room));
}

void LineUpAt(Object& back, float x) {
  back.SetPosition({x, back.Position().y, back.Position().z});
  RigOf(back).playerMovement_AI->Associated2dModel->SetPosition(back.Position());
}

}  // namespace

float SqueezedDepth(float depth, float room) {
  if (depth <= 0 || room >= kDrawnDeepest) return std::min(depth, room);
  const float deep = std::min(kShallowestDeepZone, room - kDeepBand);
  const float underneath = std::min(kDeepestUnderneath, deep - kGapUnderDeep);
  const auto between = [depth](float from, float to, float onto_from, float onto_to) {
    return onto_from + (depth - from) / (to - from) * (onto_to - onto_from);
  };
  if (depth <= kShallowest) return depth;
  if (depth <= kDeepestUnderneath) return between(kShallowest, kDeepestUnderneath, kShallowest, underneath);
  if (depth <= kShallowestDeepZone) return between(kDeepestUnderneath, kShallowestDeepZone, underneath, deep);
  return std::min(between(kShallowestDeepZone, kDrawnDeepest, deep, room), room);
}

float DeepestUnderneath(float room) { return SqueezedDepth(kDeepestUnderneath, room); }

float DefenceShift(std::string_view family) {
  float shift = kUsualShift;
  if (Contains(family, "COVER 1")) {
    LogInfo("COVER 1");
    shift = kCoverOneShift;
  }
  if (Contains(family, "OFF MAN")) {
    LogInfo("Inside Off man");
    shift = kOffManShift;
  }
  return shift;
}

void PlayerPostioner::SetPositionOffsetOffence(Team team) {
  const auto& centres = PlayerManager::Instance->C;
  if (team != Team::OFFENSE || centres.empty()) return;
  Carry(*player3DParentOffence, centres.front()->Position(),
        Ball::_instance->_Ball->Position() + kCentreFromBall);
  UpdateHandlePosOffence();
}

void PlayerPostioner::UpdateHandlePosOffence() {
  for (Object* placed : UIFieldPlayerParentOffense->Children()) {
    PlayEditorPlayerScript& marker = *placed->Get<PlayEditorPlayerScript>();
    placed->SetPosition(marker.associated3DModel->Position());
    marker.UpdateRoutes();
  }
}

void PlayerPostioner::SetPositionOffsetDefence(Team /*team*/) {
  const std::string family = PlayManger::Instance ? PlayManger::Instance->QuesCoverName : "";
  LogInfo("Selected cover {}", family);
  const Vec3 front = Ball::_instance->_Ball->Position() + Vec3{DefenceShift(family), 0, kFrontFromBall};
  Carry(*player3DParentDefence, FrontAnchor(*PlayerManager::Instance, *player3DParentDefence), front);
  UpdateHandlePosDefence();
  if (!skipAlignment) SetDBoffsetAccordingToWR();
  RedrawRoutes(*UIFieldPlayerParentDefense);
}

void PlayerPostioner::UpdateHandlePosDefence() {
  UIFieldPlayerParentDefense->SetPosition(player3DParentDefence->Position());
  const float line = Ball::_instance->_Ball->Position().z;
  for (Object* marker : UIFieldPlayerParentDefense->Children()) {
    SqueezeDefender(*marker->Get<PlayEditorPlayerScript>(), line, kDeepestSpot - line);
  }
  RedrawRoutes(*UIFieldPlayerParentDefense);
}

void PlayerPostioner::SetDBoffsetAccordingToWR() {
  const auto& receivers = PlayerManager::Instance->WR;
  const auto& backs = PlayerManager::Instance->DB;
  if (backs.empty()) return;

  float leftmost = 0;
  float rightmost = 0;
  for (size_t i = 0; i < receivers.size(); ++i) {
    const float x = receivers[i]->Position().x;
    leftmost = std::min(leftmost, x);
    rightmost = std::max(rightmost, x);
    if (i < backs.size()) LineUpAt(*backs[i], x);
  }
  if (leftmost < 0) LineUpAt(*backs.front(), leftmost);
  if (rightmost > 0) LineUpAt(*backs.back(), rightmost);
}

void PlayerPostioner::setCameraPos() {
  const Vec3 centre = PlayerManager::Instance->C.at(0)->Position();
  CameraParent->SetPosition({centre.x, CameraParent->Position().y, centre.z - kCameraBehindCentre});
}

}  // namespace tevra
