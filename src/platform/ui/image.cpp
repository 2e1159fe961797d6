/*
 * Paints a picture or plain shape as polygons and bands, whose transparent outer edges give the
 * smoothing. Paint finds the picture's place, cuts it to the widget, snaps it to pixels and builds
 * an Outline. Shadow, face and border are then traced from that one outline at different insets,
 * in this order so that each lies over the one before. A partial fill repeats this for each convex
 * piece, with the mesh's cuts set to it.
 */
#include "platform/ui/image.h"

#include <numbers>

#include "platform/ui/ui_mesh.h"

namespace tevra::platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// The edge of a box with round corners and leaning sides.
struct Outline {
  Area box;
  float radius = 0;
  float slant = 0;
  int corner_steps = 0;

  /// The line that runs `inset` inside the edge, each point coloured by `dress`.
  template <class Dress>
  std::vector<UiPoint> Trace(float inset, const Dress& dress) const {
    // Leaves room for the lean, so the slanted shape stays in its box: at 200 by 40 with slant
    // 0.25 the half width is 95, and the top corner leans 5 further to reach 100. A negative inset
    // grows the shape.
    const Vec2 half = glm::max(box.Size() / 2.0f - inset - Vec2(std::abs(slant) * box.Size().y / 2, 0), 0.0f);
    // The radius shrinks with the inset, so that inner and outer lines stay parallel around a
    // corner.
    const float bend = corner_steps == 0 ? 0 : glm::clamp(radius - inset, 0.0f, std::min(half.x, half.y));
    std::vector<UiPoint> points;
    float angle = 0;
    for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
      // Each corner gives `corner_steps` + 1 points whatever the inset, so two traces of one
      // outline match point for point in a band.
      for (int step = 0; step <= corner_steps; ++step) {
        const float turn =
            angle + kPi / 2 * static_cast<float>(step) / static_cast<float>(std::max(corner_steps, 1));
        const Vec2 point = corner * (half - bend) + bend * Vec2(std::cos(turn), std::sin(turn));
        points.push_back(dress(box.Centre() + point + Vec2(slant * point.y, 0)));
      }
      angle += kPi / 2;
    }
    return points;
  }

  std::vector<UiPoint> Plain(float inset, Color color, float opacity, float drop = 0) const {
    return Trace(inset, [&](Vec2 point) {
      return UiPoint{point - Vec2(0, drop), Premultiplied(color) * opacity};
    });
  }
};

// Enough that no chord strays more than about a fifth of a pixel from the arc.
int CornerSteps(float radius_in_pixels) {
  // A radius of 16 pixels takes 3 steps, and a sharp corner none.
  return static_cast<int>(std::ceil(std::sqrt(radius_in_pixels) * 0.7f));
}

/// Where the whole picture lies, which for a covering one is beyond the widget.
Area PictureArea(const Image& image, Vec2 size) {
  if (!image.texture || image.fit == Image::Fit::Stretch) return {{}, size};
  const Vec2 natural = glm::max(image.texture->Size(), 1);
  const Vec2 scales = size / natural;
  // A square picture of 100 in a widget of 300 by 100 has scales 3 and 1. Contained, it is 100
  // wide and starts at x 100 when centred; covering, it is 300 high and runs from y -100 to 200.
  const Vec2 shown = natural * (image.fit == Image::Fit::Contain ? std::min(scales.x, scales.y)
                                                                 : std::max(scales.x, scales.y));
  const Vec2 corner = (size - shown) * image.focus;
  return {corner, corner + shown};
}

/// The convex pieces of a partly filled box.
std::vector<std::vector<UiMesh::Cut>> FilledPieces(const Image& image, const Area& box) {
  using enum Image::Fill;
  const float amount = image.fill_amount;
  // One piece without cuts. An empty list would paint nothing.
  if (amount >= 1) return {{}};
  const Vec2 reach = box.Size() * amount;
  // The direction of a cut points to the side that is kept.
  if (image.fill == FromLeft) return {{{box.min + reach, {-1, 0}}}};
  if (image.fill == FromRight) return {{{box.max - reach, {1, 0}}}};
  if (image.fill == FromBottom) return {{{box.min + reach, {0, -1}}}};
  if (image.fill == FromTop) return {{{box.max - reach, {0, 1}}}};
  const float way = image.fill == Clockwise ? 1 : -1;
  const float angle = 2 * kPi * amount;
  const UiMesh::Cut first_half{box.Centre(), {way, 0}};
  const UiMesh::Cut second_half{box.Centre(), {-way, 0}};
  // At right angles to a hand that starts at the top. Clockwise at 0.25 the hand points right and
  // the cut keeps what is above it, which leaves the top right quarter of the first half.
  const UiMesh::Cut before_hand{box.Centre(), {-way * std::cos(angle), std::sin(angle)}};
  if (amount <= 0.5f) return {{first_half, before_hand}};
  // More than half a turn is not convex, so the full first half and the rest become separate
  // pieces.
  return {{first_half}, {second_half, before_hand}};
}

// Only around the shape, so that it does not darken one that is translucent.
void PaintShadow(const Image& image, UiMesh& mesh, Outline outline) {
  constexpr float kKnee = 0.4f;
  // Without steps the outline has no bend, and the shadow of a sharp box would have sharp corners
  // too.
  outline.corner_steps = std::max(outline.corner_steps, 3);
  const auto knee =
      outline.Plain(-image.shadow * kKnee, image.shadow_color, 0.25f, image.shadow_drop * kKnee);
  mesh.AddBand(outline.Plain(mesh.PixelSize() / 2, image.shadow_color, 0.8f), knee, true);
  mesh.AddBand(knee, outline.Plain(-image.shadow, image.shadow_color, 0, image.shadow_drop), true);
}

void PaintFace(const Image& image, UiMesh& mesh, const Outline& outline, const Area& picture) {
  const auto dress = [&](Vec2 point) {
    const Vec2 share = (point - outline.box.min) / outline.box.Size();
    const Vec2 uv = (point - picture.min) / picture.Size();
    return UiPoint{point,
                   glm::mix(Premultiplied(image.color), Premultiplied(image.gradient.value_or(image.color)),
                            Clamp01(image.gradient_across ? share.x : 1 - share.y)),
                   {image.mirror ? 1 - uv.x : uv.x, 1 - uv.y}};
  };
  // Such a box has its edges on whole pixels after snapping, and feathering would only blur them.
  const bool on_pixels = mesh.IsUpright() && outline.corner_steps == 0 && outline.slant == 0;
  const float feather = on_pixels ? 0 : mesh.PixelSize() / 2;
  const std::vector<UiPoint> solid = outline.Trace(feather, dress);
  mesh.AddPolygon(solid, image.texture.get());
  if (on_pixels) return;
  // The solid part ends half a pixel inside the edge and the fringe half a pixel outside, which
  // makes a ramp one pixel wide.
  std::vector<UiPoint> fringe = outline.Trace(-feather, dress);
  for (UiPoint& point : fringe) point.color = Vec4(0);
  mesh.AddBand(solid, fringe, true, image.texture.get());
}

void PaintBorder(const Image& image, UiMesh& mesh, const Outline& outline) {
  const float half_pixel = mesh.PixelSize() / 2;
  // A whole number of pixels and at least one, so thin borders look even: 1.4 units at 0.5 to the
  // pixel becomes 3 pixels, or 1.5 units.
  const float width = std::max(std::round(image.border / mesh.PixelSize()), 1.0f) * mesh.PixelSize();
  const auto outer = outline.Plain(half_pixel, image.border_color, 1);
  const auto inner = outline.Plain(width - half_pixel, image.border_color, 1);
  mesh.AddBand(outline.Plain(-half_pixel, image.border_color, 0), outer, true);
  // At one pixel `outer` and `inner` coincide and there is nothing between them. Two pixels are
  // four halves, so 3 tells the cases apart despite rounding.
  if (width > 3 * half_pixel) mesh.AddBand(outer, inner, true);
  mesh.AddBand(inner, outline.Plain(width + half_pixel, image.border_color, 0), true);
}

}  // namespace

void Image::Paint(UiMesh& mesh, Vec2 size) {
  if (fill_amount <= 0 || size.x <= 0 || size.y <= 0) return;
  const Area picture = PictureArea(*this, size);
  const Area box = mesh.Snapped(picture.Within({{}, size}));
  const float bend = std::min({radius, box.Size().x / 2, box.Size().y / 2});
  const Outline outline{box, bend, slant, CornerSteps(bend / mesh.PixelSize())};
  // Contain and Cover without a texture have no face, but still get their shadow and border.
  const bool has_face = (texture || fit == Fit::Stretch) && (color.a > 0 || gradient);
  if (opaque && texture && color.a >= 1 && fill_amount >= 1) mesh.DropWhatIsBehind(box);
  for (std::vector<UiMesh::Cut>& piece : FilledPieces(*this, box)) {
    mesh.cuts = std::move(piece);
    if (shadow > 0) PaintShadow(*this, mesh, outline);
    // A covering picture reaches beyond the box, so its texture must be laid over the whole of it.
    // The others end at the snapped box.
    if (has_face) PaintFace(*this, mesh, outline, fit == Fit::Cover ? picture : box);
    if (border > 0 && border_color.a > 0) PaintBorder(*this, mesh, outline);
  }
  // The cuts belong to the mesh and would otherwise outlast this image.
  mesh.cuts.clear();
}

}  // namespace tevra::platform
