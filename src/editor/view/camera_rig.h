#pragma once

#include "platform/render/camera.h"
#include "platform/scene.h"

namespace tevra {

/// Places the editor's camera, its first child, anywhere between straight above the play and behind the
/// offence.
class EditorCameraRig : public Component {
 public:
  /// 0 is the flat view and 1 the view in perspective.
  Routine GlideTo(float target, float seconds);
  /// The markers belong to the flat view, and are shown while this is active.
  Ref<Object> flat_view;

 private:
  void LateUpdate() override;

  float descent_ = 0;
};

}  // namespace tevra
