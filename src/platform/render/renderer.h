#pragma once

#include <memory>

#include "platform/render/shader_program.h"
#include "platform/scene/engine.h"

namespace tevra::platform {

/// The most samples a pixel that the setting "antialiasing" may ask for.
inline constexpr int kMostAntialiasingSamples = 4;

/// Draws the 3D scene with the OpenGL ES 3 context that is current, which must outlive the engine.
/// Drawing changes nothing in the game.
class Renderer : public EngineService {
 public:
  Renderer();
  ~Renderer() override;

  /// Draws the cameras with targets that are due, then the main camera into the bound framebuffer, which has
  /// the screen's size and a depth buffer. With no camera it clears that framebuffer.
  void Draw(DrawStats& stats);

 private:
  void DrawView(const class SceneView& view, unsigned framebuffer, DrawStats& stats);

  std::unique_ptr<class ScenePainter> painter_;
  /// Samples a pixel, from the setting "antialiasing"; 0 turns it off.
  int samples_;
  std::vector<std::unique_ptr<class MultisampleBuffer>> buffers_;
};

}  // namespace tevra::platform
