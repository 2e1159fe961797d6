/*
 * Forwards the field's calls to the play editor, the route tool and the placement code. The route
 * tool may be absent: then its calls do nothing and no handle counts as selected.
 */
#include "editor/field_link.h"

#include "editor/playbook/play_editor.h"
#include "editor/routes/route_tool.h"
#include "field/placement/positioner.h"

namespace tevra {

EditingState& EditorLink::State() {
  // The play editor is itself the editing state; the base class supplies one when there is no
  // editor.
  return PlayEditor::Instance ? *PlayEditor::Instance : EditorPort::State();
}

bool EditorLink::IsHandleSelected() const {
  return RoutePositioner::_instance && RoutePositioner::_instance->currentlySelectedHandle;
}

void EditorLink::SetRouteToolMarker(PlayEditorPlayerScript& marker) {
  if (RoutePositioner::_instance) RoutePositioner::_instance->playerScript = marker;
}

void EditorLink::UpdateLines() {
  if (RoutePositioner::_instance) RoutePositioner::_instance->UpdateLines();
}

void EditorLink::UpdateCurvePoints(const std::vector<Vec3>& curveList) {
  if (RoutePositioner::_instance) RoutePositioner::_instance->UpdateCurvePoints(curveList);
}

void EditorLink::PaletteIconClicked(PlayEditorPlayerScript& icon) {
  // The role joins the side whose palette it is on, whichever side was opened last.
  PlayerPostioner::Instance->CurrentSelectedTeam = icon.Team;
  // Icons of both sides go into this one list, whatever its name suggests.
  GameManager::Instance->offensiveTransforms.emplace_back(icon);
}

void EditorLink::DisableRouteWalker(Object& model) {
  if (const Ref<PlayAnimateScript> walker = model.Get<PlayAnimateScript>()) walker->SetEnabled(false);
}

// One shared switch, not a count: the latest call decides for all widgets.
void WidgetInput::OnEnable() { Service<UiEvents>().enabled = true; }

void WidgetInput::OnDisable() { Service<UiEvents>().enabled = false; }

}  // namespace tevra
