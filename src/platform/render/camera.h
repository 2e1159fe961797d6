#pragma once

#include <optional>

#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/roster.h"

namespace tevra::platform {

/// Looks along its object's forward axis. Screen points are pixels from the bottom left.
class Camera : public Rostered<Camera> {
 public:
  /// The camera that the screen shows: of the live ones with no target, the highest `priority`, then the
  /// latest.
  static Ref<Camera> Main();

  /// Degrees from the bottom of the picture to the top.
  float field_of_view = 60;
  /// A physical camera takes its view from the lens instead. The sensor's width fills the picture's width.
  bool physical = false;
  float focal_length = 50;
  float sensor_width = 36;
  bool orthographic = false;
  /// Half the height that an orthographic camera sees.
  float orthographic_size = 5;
  /// Moves the picture's centre without turning the camera, in shares of its width and height.
  Vec2 lens_shift{0, 0};
  /// Replaces all of the above while it is set.
  std::optional<Mat4> custom_projection;
  float near_clip = 0.3f;
  float far_clip = 1000;

  int priority = 0;
  /// A bit for each layer that it sees.
  uint32_t layers = ~0u;
  Color background{0.02f, 0.03f, 0.07f};
  /// Draws into this instead of the screen, once in every `redraw_period` seconds.
  TexturePtr target;
  float redraw_period = 0;

  Vec2 PictureSize() const;
  float Aspect() const;
  /// The field of view in effect, for a physical camera too.
  float VerticalAngle() const;
  Mat4 View() const;
  Mat4 Projection() const;
  Mat4 PerspectiveProjection() const;
  Mat4 OrthographicProjection() const;

  /// Starts on the near plane.
  Ray ScreenToRay(Vec2 pixel) const;
  /// Empty for a point behind the camera. The pixel may lie outside the picture.
  std::optional<Vec2> WorldToScreen(Vec3 point) const;

 private:
  friend class Renderer;
  std::optional<double> drawn_at_;
};

}  // namespace tevra::platform
