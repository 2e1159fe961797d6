#include "platform/render/renderer.h"

#include <GLES3/gl3.h>

namespace tevra::platform {

class ScenePainter {};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::Draw(DrawStats& /*stats*/) {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace tevra::platform
