#pragma once

#include "platform/render/shader_program.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui_mesh.h"

namespace tevra::platform {

/// Draws every canvas over the bound framebuffer, with the current GL context, which must outlive the engine.
class UiPainter : public EngineService {
 public:
  UiPainter();
  ~UiPainter() override;

  void Draw(DrawStats& stats);

 private:
  void BuildMesh();
  void Upload();

  ShaderProgram program_;
  GlyphAtlas atlas_;
  UiMesh mesh_{atlas_};
  unsigned vertex_array_ = 0;
  std::array<unsigned, 2> buffers_{};
};

/// The whole frame: the 3D scene, and the widgets over it.
DrawStats DrawFrame();

}  // namespace tevra::platform
