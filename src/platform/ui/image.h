#pragma once

#include <optional>

#include "platform/render/texture.h"
#include "platform/ui/ui_part.h"

namespace tevra::platform {

/// A picture or a plain shape, with smooth edges. `color` tints the picture or fills the shape.
class Image : public Graphic {
 public:
  /// Stretch with no texture is a plain shape. The other two draw no picture until they have one.
  enum class Fit { Stretch, Contain, Cover };
  enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

  /// By resource name. An empty or unknown name takes the picture away.
  void SetPicture(const std::string& name) { texture = FindTexture(name); }

  TexturePtr texture;
  Fit fit = Fit::Stretch;
  /// Where a contained picture stands, or which part of a covering one is kept.
  Vec2 focus = kCentre;
  bool mirror = false;
  /// The picture has no clear parts. While such a one fills the screen, the widgets behind it are not drawn.
  bool opaque = false;

  /// The share that is drawn. The round fills start at the top.
  float fill_amount = 1;
  Fill fill = Fill::FromLeft;

  /// Of the corners. Half the size or more makes a pill or a disc.
  float radius = 0;
  /// Leans the sides to the right: units across for each unit of height.
  float slant = 0;
  /// The colour runs from `color` to this, downward or else to the right.
  std::optional<Color> gradient;
  bool gradient_across = false;
  float border = 0;
  Color border_color;
  /// The reach of a soft shadow, or with a bright colour and no drop, of a glow.
  float shadow = 0;
  float shadow_drop = 0;
  Color shadow_color{0, 0, 0, 0.5f};

  void Paint(UiMesh& mesh, Vec2 size) override;
};

}  // namespace tevra::platform
