#pragma once

#include <map>

#include "platform/render/scene_view.h"
#include "platform/render/shader_program.h"

namespace tevra::platform {

/// Draws what a camera sees into the bound framebuffer.
class ScenePainter {
 public:
  ScenePainter();
  void Paint(const SceneView& view, DrawStats& stats);

 private:
  /// Sets the state for a material, and gives the program that is now in use.
  ShaderProgram& Prepare(const Material& material, bool skinned, bool close);
  ShaderProgram& Program(unsigned features);
  void SetFrontFace(bool mirrored) const;
  void PaintItems(const std::vector<SceneView::Item>& items);
  void PaintLoose(const Mesh& mesh, const Material& material);
  void PaintCrowd(Crowd& crowd);

  std::map<unsigned, ShaderProgram> surface_programs_;
  ShaderProgram crowd_program_;
  Material shadow_material_;

  // For the length of one Paint.
  const SceneView* view_ = nullptr;
  DrawStats* stats_ = nullptr;
  Mat4 to_clip_;
};

}  // namespace tevra::platform
