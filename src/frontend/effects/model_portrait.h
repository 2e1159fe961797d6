#pragma once

#include "platform/render/camera.h"
#include "platform/ui.h"

namespace tevra {

/// Films a standing figure against nothing, wherever he stands, so that widgets can show him. The camera runs
/// only while one of them is seen.
class ModelPortrait : public Component {
 public:
  /// The picture's size in canvas units, at its sharpest.
  static inline const Vec2 kSize{450, 640};

  Ref<Object> model;
  Ref<Camera> camera;
  /// From the figure's feet to the camera.
  Vec3 camera_offset;
  /// Each is hidden while the figure is.
  std::vector<Ref<Rect>> views;

 private:
  void LateUpdate() override;
};

}  // namespace tevra
