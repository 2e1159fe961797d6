/*
 * Packs glyph bitmaps into one texture, on shelves that fill from left to right and then stack.
 * Find draws and stores a glyph at its first request and answers from `entries_` afterwards. Once
 * a glyph finds no room IsFull stays true until Clear, which forgets all entries and starts again
 * at the first corner.
 */
#include "platform/ui/glyph_atlas.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <utility>

namespace tevra::platform {
namespace {

constexpr int kSide = 2048;
// A clear rim, so that filtering neither cuts a glyph's edge nor picks up its neighbour.
constexpr int kRim = 2;

}  // namespace

GlyphAtlas::GlyphAtlas() {
  glGenTextures(1, &texture_);
  Bind();
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, kSide, kSide);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // Every channel reads the coverage, so a sample can scale a premultiplied colour as a whole.
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
}

GlyphAtlas::~GlyphAtlas() { glDeleteTextures(1, &texture_); }

void GlyphAtlas::Bind() const { glBindTexture(GL_TEXTURE_2D, texture_); }

void GlyphAtlas::Clear() {
  // Ends the life of each reference that Find returned. The texels stay until new glyphs overwrite
  // them.
  entries_.clear();
  free_corner_ = {0, 0};
  shelf_height_ = 0;
  full_ = false;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(Font font, char32_t character, int pixels_per_em) {
  const uint64_t key =
      static_cast<uint64_t>(pixels_per_em) << 40 | static_cast<uint64_t>(font) << 32 | character;
  const auto [entry, is_new] = entries_.try_emplace(key);
  // An empty result is kept too, so a glyph that found no room is not tried again before Clear.
  if (is_new) entry->second = Store(RasterizeGlyph(font, character, pixels_per_em));
  return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphBitmap& bitmap) {
  if (bitmap.coverage.empty()) return {};
  const glm::ivec2 size = bitmap.size + 2 * kRim;
  // At x 2000 a glyph 60 wide would end at 2060, past 2048, so it opens a new shelf above the
  // highest glyph of this one.
  if (free_corner_.x + size.x > kSide) free_corner_ = {0, free_corner_.y + std::exchange(shelf_height_, 0)};
  if (free_corner_.y + size.y > kSide || size.x > kSide) {
    full_ = true;
    return {};
  }
  std::vector<uint8_t> rimmed(static_cast<size_t>(size.x) * size.y);
  for (int y = 0; y < bitmap.size.y; ++y) {
    std::copy_n(&bitmap.coverage[y * bitmap.size.x], bitmap.size.x, &rimmed[(y + kRim) * size.x + kRim]);
  }
  Bind();
  // Rows are packed bytes of any width, and the default alignment of 4 would misread them.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, free_corner_.x, free_corner_.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE,
                  rimmed.data());
  // Half of the rim is drawn with the glyph.
  const Vec2 drawn = bitmap.size + kRim;
  const Vec2 top_left = Vec2(bitmap.bearing) + Vec2(-kRim / 2, kRim / 2);
  const Vec2 texel = free_corner_ + kRim / 2;
  const Vec2 squeeze{1.0f / kGlyphOversampling, 1};
  free_corner_.x += size.x;
  shelf_height_ = std::max(shelf_height_, size.y);
  // The v coordinates are swapped, since the bitmap's top row comes first while the area's y grows
  // upward. A 20 by 30 bitmap with bearing (3, 28) covers x 1 to 12 and y -3 to 29.
  return {.area = {(top_left - Vec2(0, drawn.y)) * squeeze, (top_left + Vec2(drawn.x, 0)) * squeeze},
          .uv = {(texel + Vec2(0, drawn.y)) / float{kSide}, (texel + Vec2(drawn.x, 0)) / float{kSide}}};
}

}  // namespace tevra::platform
