/*
 * Draws a frame: first the cameras that paint into textures, then the main camera into the
 * framebuffer that was bound on entry. Each view is cleared, painted by the one ScenePainter and,
 * with antialiasing on, resolved from a multisampled buffer that is kept by size.
 */
#include "platform/render/renderer.h"

#include <GLES3/gl3.h>
#include <algorithm>

#include "platform/render/multisample_buffer.h"
#include "platform/render/scene_painter.h"

namespace tevra::platform {
namespace {

// What every OpenGL ES 3 device must offer.
constexpr int kMostSamples = kMostAntialiasingSamples;
// The screen's and those of the camera targets. A window being resized would otherwise leave one for every
// size.
constexpr size_t kMostBuffersKept = 3;

// The scissor test and the depth mask both limit glClear, and the painter may leave the mask off
// after a blended surface. The colour is premultiplied: white at alpha 0.5 clears to 0.5 in all
// four channels.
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
  // A picture that no renderer wears may be shown some other way, so it does not count as out of
  // sight and is still drawn.
  return std::ranges::any_of(MeshRenderer::All(), [&](const MeshRenderer* renderer) {
    return std::ranges::count(renderer->materials, picture, &Material::texture) > 0;
  });
}

}  // namespace

// Text that is no number reads as 0, which turns antialiasing off; "8" is cut to 4.
Renderer::Renderer()
    : samples_(std::clamp(std::atoi(Setting("antialiasing", "4").c_str()), 0, kMostSamples)) {}

Renderer::~Renderer() = default;

void Renderer::Draw(DrawStats& stats) {
  if (!painter_) painter_ = std::make_unique<ScenePainter>();
  GLint screen = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen);
  glActiveTexture(GL_TEXTURE0);
  std::optional<SceneView> main_view;
  // Built ahead of the targets, since it decides which of their pictures are in sight.
  if (const Ref<Camera> main = Camera::Main()) main_view.emplace(*main);

  for (Camera* camera : Camera::All()) {
    if (!camera->target || (main_view && IsOutOfSight(camera->target, *main_view))) continue;
    if (camera->drawn_at_ && RealTime() - *camera->drawn_at_ < camera->redraw_period) continue;
    camera->drawn_at_ = RealTime();
    DrawView(SceneView(*camera), camera->target->BindAsTarget(), stats);
  }

  // The targets have changed the binding, and without antialiasing DrawView paints into whatever
  // is bound.
  glBindFramebuffer(GL_FRAMEBUFFER, screen);
  if (main_view) return DrawView(*main_view, screen, stats);
  Clear(ScreenSize(), {0, 0, 0});
}

void Renderer::DrawView(const SceneView& view, unsigned framebuffer, DrawStats& stats) {
  const glm::ivec2 size = view.camera.PictureSize();
  MultisampleBuffer* buffer = nullptr;
  if (samples_ > 0) {
    const auto known = std::ranges::find(buffers_, size, &MultisampleBuffer::size);
    buffer = known != buffers_.end()
                 ? known->get()
                 : buffers_.emplace_back(std::make_unique<MultisampleBuffer>(size, samples_)).get();
    buffer->Bind();
  }
  // The screen is kept opaque, while a target may have a see-through background.
  Clear(size, view.camera.target ? view.camera.background : view.camera.background.WithAlpha(1));
  painter_->Paint(view, stats);
  if (buffer) buffer->ResolveInto(framebuffer);
  // Drops the buffer made first, and only after the resolve. The list grows just when a new buffer
  // is added at the back, so the one in use is never the one dropped.
  if (buffers_.size() > kMostBuffersKept) buffers_.erase(buffers_.begin());
}

}  // namespace tevra::platform
