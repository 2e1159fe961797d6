#pragma once

#include <unordered_map>

#include "platform/ui/font.h"
#include "platform/ui/geometry.h"

namespace tevra::platform {

/// One texture that holds the glyphs in use, each at the size at which it is shown. Needs a GL context.
class GlyphAtlas {
 public:
  struct Entry {
    /// Pixels from the glyph's origin.
    Area area;
    /// The texture's coordinates at the two corners of that area.
    Area uv;
  };

  GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  ~GlyphAtlas();

  /// Empty for a blank glyph, and for one that found no room.
  const Entry& Find(Font font, char32_t character, int pixels_per_em);
  bool IsFull() const { return full_; }
  void Clear();
  void Bind() const;

 private:
  Entry Store(const GlyphBitmap& bitmap);

  unsigned texture_ = 0;
  std::unordered_map<uint64_t, Entry> entries_;
  glm::ivec2 free_corner_{0, 0};
  int shelf_height_ = 0;
  bool full_ = false;
};

}  // namespace tevra::platform
