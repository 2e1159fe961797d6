#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/render/texture.h"
#include "platform/ui/glyph_atlas.h"

namespace tevra::platform {

/// Texture coordinates that stand for plain colour.
inline const Vec2 kNoTexture{-8, -8};

inline Vec4 Premultiplied(Color color) { return {Vec3(color.r, color.g, color.b) * color.a, color.a}; }

/// A corner of a polygon, in the units of the widget that is being painted.
struct UiPoint {
  Vec2 position;
  /// Premultiplied.
  Vec4 color;
  Vec2 uv = kNoTexture;
};

/// A frame's widgets as triangles, in as few batches as their order allows. Edges are smoothed by geometry (a
/// fringe one pixel wide), which keeps the shader trivial: on a software renderer pixels are what costs.
class UiMesh {
 public:
  struct Vertex {
    Vec2 pixel;
    Vec2 uv;
    std::array<uint8_t, 4> color;
  };
  struct Batch {
    /// Null is the glyph atlas.
    Texture* texture = nullptr;
    bool textured = false;
    Area clip;
    size_t first = 0;
    size_t count = 0;
  };
  /// Keeps the side of the line through `point` that `normal` points to.
  struct Cut {
    Vec2 point;
    Vec2 normal;
  };

  explicit UiMesh(GlyphAtlas& atlas) : atlas_(atlas) {}
  void Clear();
  void BeginWidget(const Transform2D& transform, Color tint, const Area& clip);

  /// The length of a pixel in the widget's units.
  float PixelSize() const { return 1 / glm::length(transform_.axes[1]); }
  bool IsUpright() const { return transform_.axes[0].y == 0 && transform_.axes[1].x == 0; }
  /// The nearest area whose edges lie between pixels, at least one pixel in size.
  Area Snapped(const Area& area) const;

  /// Something opaque is about to cover this area. If that is the whole screen, the mesh starts afresh.
  void DropWhatIsBehind(const Area& area);

  /// Convex. The texture, which must outlive the frame, is left out for plain colour.
  void AddPolygon(std::span<const UiPoint> points, Texture* texture = nullptr);
  /// Joins two lines of equally many points.
  void AddBand(std::span<const UiPoint> one, std::span<const UiPoint> other, bool closed,
               Texture* texture = nullptr);
  void AddGlyph(Font font, char32_t character, float size, Vec2 pen, Color color);

  /// Applied to every polygon until the next widget begins.
  std::vector<Cut> cuts;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Batch> batches;

 private:
  void Emit(std::span<const UiPoint> points, Texture* texture, bool textured);

  GlyphAtlas& atlas_;
  Transform2D transform_;
  Vec4 tint_;
  Area clip_;
};

}  // namespace tevra::platform
