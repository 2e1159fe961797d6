/*
 * Draws a crowd offscreen and reads single pixels back to see who was drawn, where and in which
 * frame. The test atlas carries its own coordinates as colours, so a pixel of a spectator's
 * picture tells his frame and kind, and the other half shows his dye. Each check draws first and
 * reads the picture afterwards, with points of the world turned into pixels through the main
 * camera.
 */
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/shell/offscreen.h"
#include "support/engine_test.h"

namespace tevra {
namespace {

constexpr int kCell = 8;
constexpr float kDistance = 8;
// The leeway for a colour channel is three of 255 steps, far less than the 25 between neighbouring
// frames.
constexpr float kCheck = 3.0f / 255;

/// One cell of the atlas for each frame and kind: his left half shows both numbers, and his right half is
/// clothing, which takes his dye.
Pixels Atlas() {
  Pixels atlas{{Crowd::kFrames * kCell, Crowd::kKinds * kCell}, {}};
  for (int y = 0; y < atlas.size.y; ++y) {
    for (int x = 0; x < atlas.size.x; ++x) {
      const bool left = x % kCell < kCell / 2;
      // The frame goes into red and the kind into blue, in steps of 25 from 30: column 2 gives 80.
      // A byte has room for ten such steps, 0 to 9, as 30 + 25 * 9 is 255.
      const auto frame = static_cast<uint8_t>(30 + 25 * (x / kCell)),
                 kind = static_cast<uint8_t>(30 + 25 * (y / kCell));
      atlas.rgba.insert(atlas.rgba.end(), {left ? frame : uint8_t{0}, left ? uint8_t{0} : uint8_t{255},
                                           left ? kind : uint8_t{0}, 255});
    }
  }
  return atlas;
}

class CrowdTest : public EngineTest {
 protected:
  CrowdTest() {
    Object::Create("Eye").Add<Camera>();
    crowd.atlas = Texture::FromPixels(Atlas());
    // One frame of the atlas for each frame of the engine.
    crowd.frames_per_second = 60;
  }

  /// The colour that the screen shows at a point of the world, which must be in sight.
  static Vec3 Seen(const Pixels& picture, Vec3 point) {
    const glm::ivec2 pixel = glm::round(*Camera::Main()->WorldToScreen(point));
    // The picture's rows start at the top while screen heights count from the bottom, so the row
    // is turned over.
    const uint8_t* rgb = &picture.rgba.at(4 * ((picture.size.y - 1 - pixel.y) * picture.size.x + pixel.x));
    return Vec3(rgb[0], rgb[1], rgb[2]) / 255.0f;
  }
  /// Halfway up his picture, and a quarter of its width to his left or to his right.
  Vec3 Beside(const Crowd::Figure& figure, float side) const {
    // A figure facing {0, 0, -1} has its positive side towards +x. A quarter of the width lands in
    // the middle of one half of the picture, clear of the seam.
    const Vec3 across = Normalized(glm::cross(figure.facing, kUp));
    return figure.position + kUp * (crowd.figure_size.y / 2) + across * (side * crowd.figure_size.x / 4);
  }
  // Undoes the atlas colouring: a red of 80 gives (80 - 30) / 25 = 2. Rounding absorbs small
  // colour errors, but the light must leave red at full strength.
  static int FrameIn(Vec3 left_half) { return static_cast<int>(std::lround((left_half.r * 255 - 30) / 25)); }

  Crowd& crowd = Object::Create("Crowd").Add<Crowd>();
};

MATCHER_P(Near, expected, "") { return glm::all(glm::lessThanEqual(glm::abs(arg - expected), Vec3(kCheck))); }

TEST_F(CrowdTest, EachSpectatorCheersInHisOwnRowAtHisOwnSpeedTurnedHisOwnWay) {
  struct Case {
    int which;
    float speed;
    bool mirrored;
    int row;
  };
  const Case cases[] = {{1, 1, false, 0}, {4, 0, true, 3}, {7, 2, false, 6}};
  // Blue is halved to show that light is applied, while red stays 1 so that FrameIn can still read
  // the frame.
  const Vec3 light{1, 1, 0.5f};
  const Vec3 dye{0.2f, 0.8f, 0.6f};
  for (int i = 0; i < std::ssize(cases); ++i) {
    crowd.figures.push_back({.position = {2.5f * static_cast<float>(i - 1), -0.8f, kDistance},
                             .facing = {0, 0, -1},
                             .light = {light.r, light.g, light.b},
                             .tint = {dye.r, dye.g, dye.b},
                             .which = cases[i].which,
                             .mirrored = cases[i].mirrored,
                             .speed = cases[i].speed});
  }
  const DrawStats stats = DrawOffscreen();
  // Two triangles make one spectator, and all of them must go out in a single draw call.
  EXPECT_EQ(stats.triangles, 2 * std::ssize(cases));
  EXPECT_EQ(stats.draw_calls, 1);
  const Pixels before = ReadOffscreen();
  Frames(1);
  DrawOffscreen();
  const Pixels after = ReadOffscreen();

  for (int i = 0; i < std::ssize(cases); ++i) {
    SCOPED_TRACE(i);
    const Crowd::Figure& figure = crowd.figures[i];
    // Mirroring swaps the halves, so the numbers are looked for on the other side.
    const float side = cases[i].mirrored ? 1 : -1;
    const Vec3 numbers = Seen(before, Beside(figure, side));
    // The starting frame is taken from the picture rather than assumed. Only the advance is
    // checked, which is the speed in atlas frames for one engine frame, wrapping at kFrames.
    const int frame = FrameIn(numbers);
    EXPECT_THAT(numbers, Near(Vec3(30 + 25 * frame, 0, 30 + 25 * cases[i].row) / 255.0f * light));
    EXPECT_THAT(Seen(before, Beside(figure, -side)), Near(dye * light));
    EXPECT_EQ(FrameIn(Seen(after, Beside(figure, side))),
              (frame + static_cast<int>(cases[i].speed)) % Crowd::kFrames);
  }
}

TEST_F(CrowdTest, OnlyTheSectorsInSightAreDrawnAndEverySpectatorInHisPlace) {
  constexpr int kAround = 72;
  for (int i = 0; i < kAround; ++i) {
    // The spectators stand in a ring around the eye, one every 5 degrees, all facing inwards.
    const Vec3 out = FromYaw(360.0f * static_cast<float>(i) / kAround) * kForward;
    crowd.figures.push_back({.position = out * kDistance - kUp * 0.8f,
                             .facing = -out,
                             .tint = Color::Bytes(i * 37 % 200 + 30, 128, i * 91 % 200 + 30)});
  }
  const auto expect_dyed = [&] {
    const DrawStats stats = DrawOffscreen();
    EXPECT_GT(stats.triangles, 0);
    // The full ring would be 144 triangles, so staying below 72 means that fewer than half the
    // spectators were drawn.
    EXPECT_LT(stats.triangles, kAround);
    const Pixels picture = ReadOffscreen();
    int seen = 0;
    for (const Crowd::Figure& figure : crowd.figures) {
      const std::optional<Vec2> pixel = Camera::Main()->WorldToScreen(Beside(figure, 1));
      // A point behind the camera has no pixel, and one beside the picture cannot be read, so both
      // are passed over.
      if (!pixel || glm::any(glm::lessThan(*pixel, Vec2(0))) ||
          glm::any(glm::greaterThanEqual(*pixel, Vec2(picture.size))))
        continue;
      ++seen;
      EXPECT_THAT(Seen(picture, Beside(figure, 1)), Near(Vec3(figure.tint.r, figure.tint.g, figure.tint.b)))
          << ToString(figure.position);
    }
    // Without this the loop could pass by finding nobody: at least 15 of the 72 must have been
    // compared.
    EXPECT_GT(seen, kAround / 5);
  };
  expect_dyed();
  for (Crowd::Figure& figure : crowd.figures) figure.tint = {figure.tint.b, 0.25f, figure.tint.r};
  // The figures were edited in place, so the crowd is told before the new tints are expected on
  // screen.
  crowd.Changed();
  expect_dyed();
}

}  // namespace
}  // namespace tevra
