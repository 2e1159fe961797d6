/*
 * Decodes the same small picture from several files and compares the bytes, so that whatever way a
 * file stores its transparency, callers get four bytes a pixel in the order red, green, blue and
 * opacity.
 */
#include "platform/render/texture.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace tevra {
namespace {

/// Two by two pixels, red, green, blue and black, each file with its own way of saying what is transparent.
const std::filesystem::path kPictures =
    EngineConfig::DefaultAssetsDir() / ".." / "tests" / "platform" / "data" / "pictures";

using Rgba = std::array<uint8_t, 4>;

TEST(PictureTest, EveryFormDecodesToTheSameRgbaBytes) {
  const struct {
    const char* file;
    uint8_t green_opacity;
    uint8_t black_opacity;
  } kCases[] = {
      {"opaque.png", 255, 255}, {"translucent.png", 128, 0}, {"translucent.webp", 128, 0},
      {"palette.png", 255, 0},  {"keyed.png", 255, 0},
  };
  for (const auto& form : kCases) {
    const Pixels pixels = DecodePicture(ReadFile(kPictures / form.file));
    ASSERT_EQ(pixels.size, glm::ivec2(2, 2)) << form.file;
    ASSERT_EQ(pixels.rgba.size(), 16U) << form.file;
    const auto at = [&](int pixel) {
      Rgba rgba;
      std::copy_n(pixels.rgba.begin() + pixel * 4, 4, rgba.begin());
      return rgba;
    };
    EXPECT_EQ(at(0), (Rgba{255, 0, 0, 255})) << form.file;
    EXPECT_EQ(at(1), (Rgba{0, 255, 0, form.green_opacity})) << form.file;
    EXPECT_EQ(at(2), (Rgba{0, 0, 255, 255})) << form.file;
    // The black pixel is fully transparent in all files but the opaque one, so its opacity alone
    // is compared and its colour bytes are left free.
    EXPECT_EQ(at(3)[3], form.black_opacity) << form.file;
  }
}

}  // namespace
}  // namespace tevra
