// The editor's mouse places, drags and deletes players. Its camera looks straight down, so a ray starts above
// the point that the mouse is on.
#include "field/editor_port.h"
#include "field/layers.h"
#include "field/placement/positioner.h"
#include "field/rig/player_registry.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_events.h"

namespace tevra {
namespace {

constexpr float kRayReach = 1000;

PlayEditorPlayerScript& MarkerOn(const Object& object) { return *object.Get<PlayEditorPlayerScript>(); }

bool IsAttacker(const Object& marker) { return MarkerOn(marker).Team == PlayEditorEnums::Team::OFFENSE; }

bool IsEditing(const EditingState& editor) {
  return editor.IsCoverageEditingMode || editor.IsPlayEditingMode || editor.IsVariationEditingMode ||
         editor.IsPersonnelGroupEditingMode;
}

// Differs from MayMove in two modes. Personnel group editing moves either team as a group, though
// no single defender; variation editing moves single defenders, but no group.
bool MayMoveGroup(const EditingState& editor, const Object& marker) {
  return editor.IsPersonnelGroupEditingMode ||
         (IsAttacker(marker) ? editor.IsPlayEditingMode : editor.IsCoverageEditingMode);
}

bool MayMove(const EditingState& editor, const Object& marker) {
  return IsAttacker(marker) ? editor.IsPlayEditingMode || editor.IsPersonnelGroupEditingMode
                            : editor.IsCoverageEditingMode || editor.IsVariationEditingMode;
}

/// A tie goes to the even tenth.
float NearestTenth(float value) { return std::nearbyint(value * 10) / 10; }

// The figure leaves its role's list before it is destroyed, so that the list does not keep it.
// Some roles may have no list. Marker and figure hang from different parents, so each is destroyed
// by itself.
void Remove(Object& marker) {
  const PlayEditorPlayerScript& script = MarkerOn(marker);
  if (auto* listed = PlayerManager::Instance->ListOf(script.Role))
    std::erase(*listed, script.associated3DModel);
  script.associated3DModel->Destroy();
  marker.Destroy();
}

}  // namespace

bool IsPointerOnFlatField() {
  return Camera::Main() && Camera::Main()->orthographic && !Service<UiEvents>().IsPointerOverUi();
}

void PlayerPostioner::Update() {
  const EditingState& editor = Port<EditorPort>().State();
  const Input& input = Service<Input>();
  // Handled before the early returns below, so that letting go ends a drag even while an animation
  // plays or a handle is selected.
  if (input.Released()) {
    SelectedPlayer = nullptr;
    SelectedplayersList.clear();
    pressed_at_.reset();
  }
  if (editor.numberOfAnimationsPlaying != 0 || Port<EditorPort>().IsHandleSelected()) return;
  // A press has to begin on the flat field. Once pressed_at_ is set, the drag goes on even when
  // the pointer passes over a widget.
  if (!IsEditing(editor) || (!pressed_at_ && !IsPointerOnFlatField())) return;
  if (input.Pressed()) pressed_at_ = input.Pointer();

  const Ray ray = Camera::Main()->ScreenToRay(input.Pointer());
  // The mask has every bit set but that of the trigger layer, so triggers do not hide what lies
  // beneath them.
  const std::optional<RayHit> hit = RayCast(ray, kRayReach, ~(1u << kTriggerLayer));
  if (!hit) return;
  Object& target = hit->collider->object();
  const Vec3 pointer = WithY(ray.origin, 0);
  const bool control = input.KeyHeld("Left Ctrl");

  if (input.Pressed() && control && target.tag == kMarkerTag) {
    SelectedPlayer = target;
    previousPos = pointer;
  }
  // Ctrl without a held marker falls through to the single pick, which may then select one.
  if (pressed_at_ && control && SelectedPlayer) {
    DragGroup(pointer);
  } else if (pressed_at_) {
    PickAndDrag(target, pointer);
  }
  if (input.Held(PointerButton::Right) && target.tag == kMarkerTag) Remove(target);
}

void PlayerPostioner::DragGroup(Vec3 pointer) {
  newPos = pointer;
  // The group is gathered once per drag and emptied on release. Where the mode forbids the move
  // the list stays empty and nothing is shifted.
  if (SelectedplayersList.empty() && MayMoveGroup(Port<EditorPort>().State(), *SelectedPlayer)) {
    const Ref<Object> side =
        IsAttacker(*SelectedPlayer) ? UIFieldPlayerParentOffense : UIFieldPlayerParentDefense;
    for (Object* marker : side->Children()) SelectedplayersList.emplace_back(marker);
  }
  for (const Ref<Object>& marker : SelectedplayersList) {
    // Markers move by the pointer's step since the last frame, so the group keeps its shape. From
    // x 2 to x 2.5 each moves by 0.5. An entry that has become null is passed over.
    if (marker) marker->SetPosition(marker->Position() + newPos - previousPos);
  }
  previousPos = newPos;
}

void PlayerPostioner::PickAndDrag(Object& hit, Vec3 pointer) {
  // A marker that is dragged across another does not change places with it.
  if (hit.tag == kMarkerTag && !SelectedPlayer) {
    SelectedPlayer = lastSavedPlayer = hit;
    lastSelectedPlayer = MarkerOn(hit).Role;
    LastSelectedPlayerTeam = MarkerOn(hit).Team;
  }
  // Bounds holds least x, greatest x, greatest z, least z. With {-5, 5, 20, -10} a pointer at x 3,
  // z 12 is inside, and one at z 21 is not.
  const bool inside =
      pointer.x >= Bounds[0] && pointer.x <= Bounds[1] && pointer.z <= Bounds[2] && pointer.z >= Bounds[3];
  // A click picks a marker without nudging it.
  if (inside && SelectedPlayer && Service<Input>().Pointer() != pressed_at_) {
    if (MayMove(Port<EditorPort>().State(), *SelectedPlayer)) {
      const Vec3 spot{NearestTenth(pointer.x), kMarkerHeight, NearestTenth(pointer.z)};
      SelectedPlayer->SetPosition(spot);
      MarkerOn(*SelectedPlayer).associated3DModel->SetPosition(spot);
    }
    Port<EditorPort>().UpdateLines();
  }
  if (hit.tag == kGroundTag && CurrentSelectedPlayer != TeamPlayers::Empty) {
    // The choice is cleared before the call below comes back into this method, so one click places
    // one player and the recursion ends.
    const TeamPlayers role = std::exchange(CurrentSelectedPlayer, TeamPlayers::Empty);
    Object& marker =
        InstantiatePlayerOnField(CurrentSelectedTeam, pointer, PlayEditorPlayerScript::ViewType::GAME, role)
            .object();
    marker.SetPosition({NearestTenth(pointer.x), kMarkerHeight, NearestTenth(pointer.z)});
    PickAndDrag(marker, pointer);
  }
}

}  // namespace tevra
