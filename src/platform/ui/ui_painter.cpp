/*
 * Paints the laid-out canvases into one mesh each frame, uploads it and draws its batches in order
 * with a single shader. Draw builds the mesh before it uploads, because painting also fills the
 * glyph atlas that the batches refer to. Later triangles cover earlier ones, so the order of the
 * tree walk is the only depth there is. DrawFrame puts the 3D scene beneath.
 */
#include "platform/ui/ui_painter.h"

#include <GLES3/gl3.h>
#include <cstddef>

#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_layout.h"

namespace tevra::platform {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 pixel;
layout(location = 1) in vec2 corner_uv;
layout(location = 2) in vec4 corner_color;
uniform vec2 screen;
out vec2 uv;
out vec4 color;
void main() {
  uv = corner_uv;
  color = corner_color;
  gl_Position = vec4(pixel / screen * 2.0 - 1.0, 0.0, 1.0);
})";

// The bias keeps pictures that are drawn somewhat smaller than they are sharp.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() {
  result = color;
  if (uv.x > -4.0) result *= texture(picture, uv, -0.6);
})";

// Canvas units by which a shadow or a glow may reach beyond its widget.
constexpr float kOverhang = 48;

void PaintParts(UiMesh& mesh, const UiNode& node, void (UiPart::*paint)(UiMesh&, Vec2)) {
  // Set again for each pass, since the children painted in between have replaced the mesh's
  // transform, tint and clip.
  mesh.BeginWidget(node.transform, node.appearance.tint, node.clip);
  for (UiPart* part : node.parts) (part->*paint)(mesh, node.size);
}

void PaintTree(UiMesh& mesh, const UiNode& node) {
  // Tint and axes are inherited by multiplication, so nothing below such a node could be seen
  // either. Glyph and snapping code also divides by the axes, which must not be flat.
  if (node.appearance.tint.a <= 0 || glm::determinant(node.transform.axes) == 0) return;
  const bool in_view =
      !node.transform.Bounds({Vec2(-kOverhang), node.size + kOverhang}).Within(node.clip).IsEmpty();
  if (in_view) PaintParts(mesh, node, &UiPart::Paint);
  // Children are visited even if their parent is out of view, because they may lie outside its
  // rectangle.
  for (const UiNode& child : node.children) PaintTree(mesh, child);
  if (in_view) PaintParts(mesh, node, &UiPart::PaintOver);
}

void DescribeAttribute(GLuint index, GLint count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(index);
  // Colour bytes are normalised, so 255 reaches the shader as 1; floats pass unchanged. The offset
  // counts from the start of the buffer bound to GL_ARRAY_BUFFER at this moment.
  glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(UiMesh::Vertex),
                        reinterpret_cast<void*>(offset));
}

}  // namespace

UiPainter::UiPainter() : program_(kVertexShader, kFragmentShader) {
  glGenVertexArrays(1, &vertex_array_);
  glGenBuffers(static_cast<GLsizei>(buffers_.size()), buffers_.data());
  glBindVertexArray(vertex_array_);
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  // The vertex array records this binding, so it must be bound first. Upload relies on that and
  // binds only the vertex buffer again.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
  DescribeAttribute(0, 2, GL_FLOAT, offsetof(UiMesh::Vertex, pixel));
  DescribeAttribute(1, 2, GL_FLOAT, offsetof(UiMesh::Vertex, uv));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(UiMesh::Vertex, color));
  glBindVertexArray(0);
}

UiPainter::~UiPainter() {
  glDeleteVertexArrays(1, &vertex_array_);
  glDeleteBuffers(static_cast<GLsizei>(buffers_.size()), buffers_.data());
}

void UiPainter::BuildMesh() {
  const UiLayout layout;
  const auto paint = [&] {
    mesh_.Clear();
    for (const UiNode& canvas : layout.canvases()) PaintTree(mesh_, canvas);
  };
  paint();
  if (!atlas_.IsFull()) return;
  // Start afresh with only this frame's glyphs.
  atlas_.Clear();
  // Clearing the atlas makes the first pass's texture coordinates stale, so the whole mesh is
  // painted again from the same layout.
  paint();
}

void UiPainter::Upload() {
  const auto vertices = std::as_bytes(std::span(mesh_.vertices));
  const auto indices = std::as_bytes(std::span(mesh_.indices));
  glBindVertexArray(vertex_array_);
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices), indices.data(), GL_STREAM_DRAW);
}

void UiPainter::Draw(DrawStats& stats) {
  glActiveTexture(GL_TEXTURE0);
  BuildMesh();
  Upload();
  const glm::ivec2 screen = ScreenSize();
  glViewport(0, 0, screen.x, screen.y);
  glDisable(GL_DEPTH_TEST);
  // A widget that is mirrored or seen from behind has its triangles wound the other way, and
  // culling would drop it.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Colours are already multiplied by their alpha, hence GL_ONE for the source.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  program_.Use();
  program_.Set("screen", ScreenSize());
  for (const UiMesh::Batch& batch : mesh_.batches) {
    const glm::ivec2 low = glm::round(batch.clip.min);
    // Edges are rounded rather than the size, so adjoining clips meet: 10.4 to 20.6 becomes 10 to
    // 21, 11 pixels. A negative size would be a GL error.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(batch.clip.max)) - low, 0);
    glScissor(low.x, low.y, size.x, size.y);
    // A plain batch gets the atlas too, but its coordinates of -8 keep the shader from sampling
    // it.
    batch.texture ? batch.texture->BindAsPicture() : atlas_.Bind();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(batch.first * sizeof(uint32_t)));
    stats.Count(batch.count / 3);
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

DrawStats DrawFrame() {
  DrawStats stats;
  const glm::ivec2 screen = ScreenSize();
  glViewport(0, 0, screen.x, screen.y);
  Service<Renderer>().Draw(stats);
  Service<UiPainter>().Draw(stats);
  Texture::FrameDrawn();
  return stats;
}

}  // namespace tevra::platform
