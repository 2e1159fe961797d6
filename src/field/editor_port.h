// What the field asks of the play editor. In a match nothing is plugged in, so nothing is ever being edited.
#pragma once

#include <vector>

#include "frame/ports.h"
#include "platform/scene.h"

namespace tevra {

class PlayEditorPlayerScript;

/// The editor's fields that the positioner's mouse tool and the markers read and write.
struct EditingState {
  bool IsPlayEditingMode = false;
  bool IsCoverageEditingMode = false;
  bool IsVariationEditingMode = false;
  bool IsPersonnelGroupEditingMode = false;
  /// The markers that are walking their routes.
  int numberOfAnimationsPlaying = 0;
  /// Switched off while they walk.
  Ref<Object> EventSystemGameObject;
};

class EditorPort {
 public:
  /// Asks every marker for a preview of its route.
  static inline Event<> AnimatePlayEvent;

  virtual ~EditorPort() = default;
  virtual EditingState& State() { return idle_; }

  // The route tool.
  virtual bool IsHandleSelected() const { return false; }
  /// Gives it the marker to work on.
  virtual void SetRouteToolMarker(PlayEditorPlayerScript& /*marker*/) {}
  virtual void UpdateLines() {}
  virtual void UpdateCurvePoints(const std::vector<Vec3>& /*curveList*/) {}

  /// For the list of clicked icons, `offensiveTransforms`.
  virtual void PaletteIconClicked(PlayEditorPlayerScript& /*icon*/) {}
  /// Disables the editor's route walker on a model, if it has one.
  virtual void DisableRouteWalker(Object& /*model*/) {}

 private:
  EditingState idle_;
};

}  // namespace tevra
