/*
 * Finds a size at which the text fits its box, and paints it there. Glyphs shapes the text in ems,
 * free of any size, so SetAt can break the same glyphs into lines again and again while ShrinkInto
 * looks for the fit. FittedSize, InkArea and Paint all go through FitInto and so agree.
 */
#include "platform/ui/text.h"

#include <algorithm>

#include "platform/ui/ui_mesh.h"

namespace tevra::platform {
namespace {

// Units by which a text may exceed its rectangle, so that rounding never breaks or shrinks one that fits.
constexpr float kSlack = 0.05f;
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestSize = 1;
// A wrapped text is set at least this share of its size to keep its words whole; past that, it breaks them.
constexpr float kWholeWordsDownTo = 0.85f;
constexpr float kShadowDropEms = 0.05f;

}  // namespace

const std::vector<Glyph>& Text::Glyphs() {
  // The key holds just what ShapeText is given. Anything new that changes the shaping must join
  // it, or old glyphs would be painted.
  if (shaped_for_ != std::tie(text, font, letter_spacing, rich)) {
    shaped_for_ = {text, font, letter_spacing, rich};
    glyphs_ = ShapeText(text, font, letter_spacing, rich);
  }
  return glyphs_;
}

std::string Text::PlainText() {
  std::u32string characters;
  for (const Glyph& glyph : Glyphs()) characters.push_back(glyph.character);
  return EncodeUtf8(characters);
}

Text::Fit Text::SetAt(float font_size, float width, bool break_words) {
  // BreakLines counts in ems, so the width is divided by the size: 200 units at size 20 are about
  // 10 ems.
  Fit fit{font_size, BreakLines(Glyphs(), wrap ? (width + kSlack) / font_size : INFINITY, break_words)};
  // The maximum needs at least one line, and BreakLines returns one even for an empty text.
  fit.extent = font_size * Vec2(std::ranges::max(fit.lines, {}, &TextLine::width).width,
                                static_cast<float>(fit.lines.size()) * LineHeight(font));
  fit.words_broken = break_words;
  return fit;
}

Text::Fit Text::ShrinkInto(Fit fit, Vec2 box) {
  while (fit.size > kSmallestSize && (fit.extent.x > box.x + kSlack || fit.extent.y > box.y + kSlack)) {
    const float exact = std::min(box.x / std::max(fit.extent.x, kSlack), box.y / fit.extent.y);
    // Without wrapping, the extent scales with the size, so one exact step will do: 300 units in a
    // box of 200 take two thirds. With wrapping, a smaller size also moves the line breaks, so it
    // goes down by 5% and measures again.
    fit = SetAt(std::max(fit.size * (wrap ? kShrinkStep : exact), kSmallestSize), box.x, fit.words_broken);
  }
  return fit;
}

Text::Fit Text::FitInto(Vec2 box) {
  Fit fit = ShrinkInto(SetAt(size, box.x), box);
  // From size 20, whole words may shrink to 17.1 and are kept; the next step, 16.3, is below the
  // limit of 17. Then the text is also tried with broken words, which win only if they end up
  // larger.
  if (!wrap || fit.size >= size * kWholeWordsDownTo) return fit;
  Fit broken = ShrinkInto(SetAt(size, box.x, true), box);
  return broken.size > fit.size ? broken : fit;
}

float Text::FittedSize(Vec2 box) { return FitInto(box).size; }

Area Text::InkArea(Vec2 box) {
  const Vec2 extent = FitInto(box).extent;
  const Vec2 corner = (box - extent) * align;
  return {corner, corner + extent};
}

float Text::ContentWidth() { return SetAt(size, INFINITY).extent.x; }

float Text::ContentHeight(float width) {
  const Fit whole = SetAt(size, width);
  if (!wrap || whole.extent.x <= width + kSlack) return whole.extent.y;
  // Only a word wider than the line leads here. The endless height makes FitInto shrink for the
  // width alone.
  const Fit fit = FitInto({width, INFINITY});
  return fit.words_broken ? fit.extent.y : whole.extent.y;
}

void Text::Paint(UiMesh& mesh, Vec2 box) {
  if (text.empty()) return;
  const Fit fit = FitInto(box);
  // A text shrunk to the smallest size counts as not fitting and is left out.
  if (fit.size <= kSmallestSize) return;
  if (shadow.a > 0) PaintLines(mesh, fit, box, true);
  PaintLines(mesh, fit, box, false);
}

void Text::PaintLines(UiMesh& mesh, const Fit& fit, Vec2 box, bool as_shadow) {
  // Capitals are centred in their line, which is what looks centred on a button.
  const float line_height = LineHeight(font) * fit.size;
  const float top = (box.y - fit.extent.y) * align.y + fit.extent.y;
  // With a line of 24 and capitals of 14, the baseline lies 19 below the top, which leaves 5 above
  // the capitals and 5 under them.
  float baseline = top - (line_height + CapitalHeight(font) * fit.size) / 2;
  if (as_shadow) baseline -= kShadowDropEms * fit.size;
  for (const TextLine& line : fit.lines) {
    Vec2 pen{(box.x - line.width * fit.size) * align.x, baseline};
    for (size_t i = line.first; i < line.end; ++i) {
      // This reads the cached glyphs directly, which is valid because FitInto has just refreshed
      // them and the lines index into them.
      const Glyph& glyph = glyphs_[i];
      // The text's own alpha fades tagged colours and the shadow as well. WithAlpha(1) keeps it
      // from counting twice for untagged glyphs.
      const Color ink = as_shadow ? shadow : glyph.color.value_or(color.WithAlpha(1));
      mesh.AddGlyph(glyph.font, glyph.character, fit.size, pen, ink.WithAlpha(ink.a * color.a));
      pen.x += glyph.advance * fit.size;
    }
    baseline -= line_height;
  }
}

}  // namespace tevra::platform
