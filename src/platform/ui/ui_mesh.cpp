/*
 * Collects painted shapes and glyphs as triangles in screen pixels, grouped into batches that can
 * each be drawn in one call. BeginWidget sets the transform, tint and clip that the following
 * calls rely on, and drops the last widget's cuts. Polygons pass through the cuts on their way to
 * Emit, while glyphs go there directly. Emit alone appends geometry, in painting order.
 */
#include "platform/ui/ui_mesh.h"

#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"

namespace tevra::platform {
namespace {

// Larger text is stretched from this size, to spare the atlas.
constexpr int kLargestGlyphPixels = 220;

std::vector<UiPoint> CutPolygon(const std::vector<UiPoint>& points, const UiMesh::Cut& cut) {
  std::vector<UiPoint> kept;
  for (size_t i = 0; i < points.size(); ++i) {
    const UiPoint& a = points[i];
    const UiPoint& b = points[(i + 1) % points.size()];
    const float depth_a = glm::dot(a.position - cut.point, cut.normal);
    const float depth_b = glm::dot(b.position - cut.point, cut.normal);
    if (depth_a >= 0) kept.push_back(a);
    if ((depth_a >= 0) == (depth_b >= 0)) continue;
    // The signs differ here, so the divisor is never zero. Depths of 3 and -1 give t = 0.75, the
    // point where the edge meets the line.
    const float t = depth_a / (depth_a - depth_b);
    kept.push_back(
        {glm::mix(a.position, b.position, t), glm::mix(a.color, b.color, t), glm::mix(a.uv, b.uv, t)});
  }
  return kept;
}

}  // namespace

void UiMesh::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
}

void UiMesh::BeginWidget(const Transform2D& transform, Color tint, const Area& clip) {
  transform_ = transform;
  tint_ = Premultiplied(tint);
  clip_ = clip;
  cuts.clear();
}

Area UiMesh::Snapped(const Area& area) const {
  if (!IsUpright()) return area;
  const Area pixels = transform_.Bounds(area);
  const Vec2 low = glm::round(pixels.min);
  const Vec2 a = transform_.ToLocal(low);
  // The far corner is kept a whole pixel away: an area from 10.3 to 10.4 rounds to 10 at both ends
  // and becomes 10 to 11.
  const Vec2 b = transform_.ToLocal(glm::max(glm::round(pixels.max), low + 1.0f));
  return {glm::min(a, b), glm::max(a, b)};
}

void UiMesh::DropWhatIsBehind(const Area& area) {
  const Area covered = transform_.Bounds(area).Within(clip_);
  // Clear leaves the transform, tint, clip and cuts alone, so the widget can go on painting. What
  // it has emitted already is dropped too, so this call belongs before its first polygon.
  if (IsUpright() && tint_.a >= 1 && glm::round(covered.Size()) == ScreenSize()) Clear();
}

void UiMesh::AddPolygon(std::span<const UiPoint> points, Texture* texture) {
  if (cuts.empty()) return Emit(points, texture, texture != nullptr);
  std::vector<UiPoint> kept(points.begin(), points.end());
  for (const Cut& cut : cuts) kept = CutPolygon(kept, cut);
  Emit(kept, texture, texture != nullptr);
}

void UiMesh::AddBand(std::span<const UiPoint> one, std::span<const UiPoint> other, bool closed,
                     Texture* texture) {
  for (size_t i = 0; i + (closed ? 0 : 1) < one.size(); ++i) {
    const size_t next = (i + 1) % one.size();
    AddPolygon(std::array{one[i], one[next], other[next], other[i]}, texture);
  }
}

void UiMesh::AddGlyph(Font font, char32_t character, float size, Vec2 pen, Color color) {
  if (character == ' ') return;
  // The widget's own scale is left out, so one that is animated in size keeps its atlas entry and
  // is merely stretched.
  const float wanted = size * CanvasScale();
  const int pixels_per_em = std::clamp(static_cast<int>(std::lround(wanted)), 1, kLargestGlyphPixels);
  const GlyphAtlas::Entry& glyph = atlas_.Find(font, character, pixels_per_em);
  if (glyph.area.IsEmpty()) return;
  if (IsUpright()) {
    const float baseline = transform_.ToScreen(pen).y;
    // Moves the pen so that the baseline falls on a whole pixel: from 100.3 to 100 with an axis of
    // 2 is -0.15 units.
    pen.y += (std::round(baseline) - baseline) / transform_.axes[1].y;
  }
  // Texels match rows of pixels exactly; the width takes up the rounding, so that spacing stays true.
  Vec2 scale(size / static_cast<float>(pixels_per_em));
  // At size 10.2 and a canvas scale of 2, wanted is 20.4 and the glyph has 20 pixels per em; x is
  // scaled by 0.51 and y by exactly 0.5.
  if (wanted <= kLargestGlyphPixels) scale.y = 1 / CanvasScale();
  const Vec2 low = pen + glyph.area.min * scale;
  const Vec2 high = pen + glyph.area.max * scale;
  const Vec4 ink = Premultiplied(color);
  const Area& uv = glyph.uv;
  Emit(std::array<UiPoint, 4>{{{low, ink, uv.min},
                               {{high.x, low.y}, ink, {uv.max.x, uv.min.y}},
                               {high, ink, uv.max},
                               {{low.x, high.y}, ink, {uv.min.x, uv.max.y}}}},
       nullptr, true);
}

void UiMesh::Emit(std::span<const UiPoint> points, Texture* texture, bool textured) {
  if (points.size() < 3) return;
  // Plain colour never samples, so it joins a batch of any texture, and a plain batch takes on the
  // first texture that follows. A change of clip always starts a new batch.
  const bool joins = !batches.empty() && batches.back().clip == clip_ &&
                     (!textured || !batches.back().textured || batches.back().texture == texture);
  if (!joins) batches.push_back({.clip = clip_, .first = indices.size()});
  Batch& batch = batches.back();
  if (textured) {
    batch.texture = texture;
    batch.textured = true;
  }
  const auto first = static_cast<uint32_t>(vertices.size());
  for (const UiPoint& point : points) {
    const glm::vec<4, uint8_t> bytes(glm::clamp(point.color * tint_, 0.0f, 1.0f) * 255.0f + 0.5f);
    vertices.push_back({transform_.ToScreen(point.position),
                        textured ? point.uv : kNoTexture,
                        {bytes.r, bytes.g, bytes.b, bytes.a}});
  }
  // A fan around the first point, which is why polygons must be convex: five points give 0-1-2,
  // 0-2-3 and 0-3-4.
  for (uint32_t i = 2; i < points.size(); ++i)
    indices.insert(indices.end(), {first, first + i - 1, first + i});
  batch.count = indices.size() - batch.first;
}

}  // namespace tevra::platform
