// The type faces, measured in ems so that a layout is the same at every resolution.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace tevra::platform {

/// The display faces are condensed capitals; the others are for reading.
enum class Font { Body, Bold, Display, DisplayLight };

/// The distance to the next character's origin, kerned against it. `next` is 0 at the end of a run.
float GlyphAdvance(Font font, char32_t character, char32_t next);
float CapitalHeight(Font font);
float LineHeight(Font font);

/// Glyphs are drawn this many times wider than they are shown, so that they can lie between pixels.
inline constexpr int kGlyphOversampling = 2;

struct GlyphBitmap {
  glm::ivec2 size{0, 0};
  /// From the origin on the baseline to the top left corner.
  glm::ivec2 bearing{0, 0};
  /// Top row first.
  std::vector<uint8_t> coverage;
};

GlyphBitmap RasterizeGlyph(Font font, char32_t character, int pixels_per_em);

}  // namespace tevra::platform
