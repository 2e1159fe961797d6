#pragma once

#include "field/editor_port.h"

namespace tevra {

/// The editor as the field sees it. In a scene without one it answers as if nothing were being edited.
class EditorLink : public EditorPort {
 public:
  EditingState& State() override;
  bool IsHandleSelected() const override;
  void SetRouteToolMarker(PlayEditorPlayerScript& marker) override;
  void UpdateLines() override;
  void UpdateCurvePoints(const std::vector<Vec3>& curveList) override;
  void PaletteIconClicked(PlayEditorPlayerScript& icon) override;
  void DisableRouteWalker(Object& model) override;
};

/// The widgets take input only while this is live.
class WidgetInput : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tevra
