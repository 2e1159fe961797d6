#include "platform/shell/offscreen.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/shell/gl_window.h"
#include "platform/ui/ui_painter.h"

namespace tevra::platform {
namespace {

constexpr int kBytesPerPixel = 4;

GlWindow OpenContext() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return OpenGlWindow("", {1, 1}, SDL_WINDOW_HIDDEN);
}

/// Deleted as the process ends, so that the driver lets go of all that it holds for the context and joins its
/// threads before anything counts what is left. The window stays: with SDL's last GL window the driver would
/// be unloaded, and what it keeps for itself would then seem lost.
class OffscreenContext {
 public:
  OffscreenContext() : opened_(OpenContext()) {}
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;
  ~OffscreenContext() { SDL_GL_DeleteContext(opened_.context); }

 private:
  GlWindow opened_;
};

/// Stands in for a window's framebuffer.
struct OffscreenTarget : EngineService {
  TexturePtr picture = Texture::RenderTarget(ScreenSize());
};

}  // namespace

DrawStats DrawOffscreen() {
  [[maybe_unused]] static const OffscreenContext context;
  Texture& picture = *Service<OffscreenTarget>().picture;
  picture.Resize(ScreenSize());
  picture.BindAsTarget();
  const DrawStats stats = DrawFrame();
  glFinish();
  return stats;
}

Pixels ReadOffscreen() {
  Texture& picture = *Service<OffscreenTarget>().picture;
  picture.BindAsTarget();
  const glm::ivec2 size = picture.Size();
  const ptrdiff_t row = ptrdiff_t{size.x} * kBytesPerPixel;
  Pixels pixels{size, std::vector<uint8_t>(row * size.y)};
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
  // GL reads from the bottom row up, and a screen has no opacity.
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(&pixels.rgba[y * row], &pixels.rgba[(y + 1) * row],
                     &pixels.rgba[(size.y - 1 - y) * row]);
  }
  for (size_t i = kBytesPerPixel - 1; i < pixels.rgba.size(); i += kBytesPerPixel) pixels.rgba[i] = 255;
  return pixels;
}

}  // namespace tevra::platform
