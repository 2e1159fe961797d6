/*
 * Opens the type faces through SDL_ttf, measures their characters in ems and draws single glyphs
 * as coverage bitmaps. FaceOf opens a face at its first use and keeps it, together with the
 * advances measured so far. GlyphAdvance fills that cache, while RasterizeGlyph draws afresh at
 * each call. Both go through FaceWith, so a character is measured and drawn in the same face.
 */
#include "platform/ui/font.h"

#include <SDL_ttf.h>
#include <fmt/format.h>
#include <array>
#include <memory>
#include <unordered_map>

#include "platform/core/errors.h"
#include "platform/ui/text_layout.h"

namespace tevra::platform {
namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/opentype/";
// Indexed by the value of Font, so the order must follow that enum.
constexpr std::array kFontFiles = {"inter/Inter-Medium.otf", "inter/Inter-Bold.otf",
                                   "bebas-neue/BebasNeue-Bold.otf", "bebas-neue/BebasNeue-Regular.otf"};
// Large enough that measuring in whole pixels loses nothing.
constexpr int kMeasuringSize = 500;
// At 72 dots to the inch a point is one pixel, so sizes can be given to SDL_ttf in pixels.
constexpr unsigned kPointsPerInch = 72;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

TTF_Font* Open(Font font, int hinting) {
  const std::string file = fmt::format("{}{}", kFontFolder, kFontFiles.at(static_cast<size_t>(font)));
  TTF_Font* face = TTF_WasInit() || TTF_Init() == 0 ? TTF_OpenFont(file.c_str(), kMeasuringSize) : nullptr;
  if (!face) throw FatalError(fmt::format("cannot open the font {}", file));
  TTF_SetFontHinting(face, hinting);
  return face;
}

/// Open for the life of the process.
struct Face {
  // Two handles on one file: this one stays at kMeasuringSize without hinting, while
  // RasterizeGlyph keeps resizing the other.
  TTF_Font* measuring = nullptr;
  TTF_Font* drawing = nullptr;
  float capital_height = 0;
  std::unordered_map<uint64_t, float> advances;
};

Face& FaceOf(Font font) {
  static std::array<Face, kFontFiles.size()> faces;
  Face& face = faces.at(static_cast<size_t>(font));
  if (!face.measuring) {
    face.measuring = Open(font, TTF_HINTING_NONE);
    face.drawing = Open(font, TTF_HINTING_LIGHT);
    int top = 0;
    TTF_GlyphMetrics32(face.measuring, 'H', nullptr, nullptr, nullptr, &top, nullptr);
    face.capital_height = static_cast<float>(top) / kMeasuringSize;
  }
  return face;
}

// The display faces have few characters beyond Latin.
Face& FaceWith(Font font, char32_t character) {
  Face& face = FaceOf(font);
  // Bold is the last resort and is not asked whether it has the character.
  return TTF_GlyphIsProvided32(face.measuring, character) ? face : FaceOf(Font::Bold);
}

int Width(const Face& face, const std::u32string& characters) {
  // The spaces keep overhanging strokes out of the measurement.
  int width = 0;
  // For "A" before "V" the caller subtracts the width of " V " from that of " AV ", which leaves
  // the advance of "A" with its kerning. If those are 930 and 610, the result is 320 / 500 = 0.64
  // em.
  TTF_SizeUTF8(face.measuring, EncodeUtf8(U" " + characters + U" ").c_str(), &width, nullptr);
  return width;
}

float MeasureAdvance(const Face& face, char32_t character, char32_t next) {
  const bool kerns = next != 0 && next != ' ' && character != ' ';
  const std::u32string rest = kerns ? std::u32string{next} : U"";
  return static_cast<float>(Width(face, character + rest) - Width(face, rest)) / kMeasuringSize;
}

uint8_t Coverage(const SDL_Surface& surface, int x, int y) {
  // The pitch counts bytes, so the row is found before the cast to pixels. Alpha is the top byte
  // of each.
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface.pixels) +
                                           y * surface.pitch)[x] >>
         24;
}

GlyphBitmap Cropped(const SDL_Surface& surface, glm::ivec2 origin) {
  // Starts inside out, so the first inked pixel sets both corners. `high` is exclusive, and stays
  // 0 if there is no ink.
  glm::ivec2 low{surface.w, surface.h};
  glm::ivec2 high{0, 0};
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (Coverage(surface, x, y) == 0) continue;
      low = glm::min(low, {x, y});
      high = glm::max(high, {x + 1, y + 1});
    }
  }
  if (high.x == 0) return {};
  // Rows count downward but the bearing upward: with the origin at (0, 40) and ink from (3, 12),
  // it is (3, 28).
  GlyphBitmap bitmap{.size = high - low, .bearing = {low.x - origin.x, origin.y - low.y}};
  for (int y = low.y; y < high.y; ++y) {
    for (int x = low.x; x < high.x; ++x) bitmap.coverage.push_back(Coverage(surface, x, y));
  }
  return bitmap;
}

}  // namespace

float GlyphAdvance(Font font, char32_t character, char32_t next) {
  // The key holds the character in the high half and its neighbour in the low one. The advance is
  // kept under the font asked for, even when Bold supplied it.
  const auto [entry, is_new] = FaceOf(font).advances.try_emplace(uint64_t{character} << 32 | next);
  if (is_new) entry->second = MeasureAdvance(FaceWith(font, character), character, next);
  return entry->second;
}

float CapitalHeight(Font font) { return FaceOf(font).capital_height; }

float LineHeight(Font font) { return font == Font::Body || font == Font::Bold ? 1.3f : 1.0f; }

GlyphBitmap RasterizeGlyph(Font font, char32_t character, int pixels_per_em) {
  TTF_Font* face = FaceWith(font, character).drawing;
  // Only the horizontal resolution is multiplied, which widens the glyph and leaves its height
  // alone.
  TTF_SetFontSizeDPI(face, pixels_per_em, kPointsPerInch * kGlyphOversampling, kPointsPerInch);
  const Surface surface(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}), SDL_FreeSurface);
  if (!surface) return {};
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
  // A stroke that reaches left of the origin moves the origin right within the surface, and one
  // above the ascent moves the baseline down.
  return Cropped(*surface, {std::max(-left, 0), std::max(top, TTF_FontAscent(face))});
}

}  // namespace tevra::platform
