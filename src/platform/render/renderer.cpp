#include "platform/render/renderer.h"

#include <GLES3/gl3.h>
#include <algorithm>

#include "platform/render/scene_painter.h"

namespace tevra::platform {
namespace {

void Clear(Vec2 size, Color color) {
  glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// True for a picture that lies on a surface of the scene, such as a big screen, which the view does not see.
bool IsOutOfSight(const TexturePtr& picture, const SceneView& view) {
  const auto shows_it = [&](const SceneView::Item& item) { return item.material->texture == picture; };
  for (const auto* items : {&view.solid, &view.decals, &view.see_through}) {
    if (std::ranges::any_of(*items, shows_it)) return false;
  }
  return std::ranges::any_of(MeshRenderer::All(), [&](const MeshRenderer* renderer) {
    return std::ranges::count(renderer->materials, picture, &Material::texture) > 0;
  });
}

}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::Draw(DrawStats& stats) {
  if (!painter_) painter_ = std::make_unique<ScenePainter>();
  GLint screen = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen);
  glActiveTexture(GL_TEXTURE0);
  std::optional<SceneView> main_view;
  if (const Ref<Camera> main = Camera::Main()) main_view.emplace(*main);

  for (Camera* camera : Camera::All()) {
    if (!camera->target || (main_view && IsOutOfSight(camera->target, *main_view))) continue;
    if (camera->drawn_at_ && RealTime() - *camera->drawn_at_ < camera->redraw_period) continue;
    camera->drawn_at_ = RealTime();
    camera->target->BindAsTarget();
    Clear(camera->PictureSize(), camera->background);
    painter_->Paint(SceneView(*camera), stats);
  }

  glBindFramebuffer(GL_FRAMEBUFFER, screen);
  Clear(ScreenSize(), main_view ? main_view->camera.background.WithAlpha(1) : Color{0, 0, 0});
  if (main_view) painter_->Paint(*main_view, stats);
}

}  // namespace tevra::platform
