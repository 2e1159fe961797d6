/*
 * Puts a mesh's vertices and indices into GPU buffers and draws ranges of them. The constructor
 * uploads everything and records the vertex format in a vertex array object, so Draw only has to
 * bind that. Of makes the upload on first use and keeps it in the mesh, which ties the buffers'
 * lifetime to the mesh's. All of it needs the OpenGL context.
 */
#include "platform/render/gpu_mesh.h"

#include <GLES3/gl3.h>
#include <cstddef>

namespace tevra::platform {
namespace {

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& items) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
}

void Describe(GLuint location, GLint components, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  // GL_FALSE leaves integers unscaled, so joint 3 reaches the shader as 3.0.
  glVertexAttribPointer(location, components, type, GL_FALSE, sizeof(Vertex), Offset(offset));
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh) : runs(mesh.runs) {
  glGenVertexArrays(1, &layout_);
  glGenBuffers(2, buffers_);
  // Bound before the fills, because the index buffer's binding is stored in the vertex array. The
  // vertex buffer must in turn be bound before Describe, which records it for each attribute.
  glBindVertexArray(layout_);
  Fill(GL_ARRAY_BUFFER, buffers_[0], mesh.vertices);
  Fill(GL_ELEMENT_ARRAY_BUFFER, buffers_[1], mesh.indices);
  Describe(0, 3, GL_FLOAT, offsetof(Vertex, position));
  Describe(1, 3, GL_FLOAT, offsetof(Vertex, normal));
  Describe(2, 2, GL_FLOAT, offsetof(Vertex, uv));
  Describe(3, 4, GL_FLOAT, offsetof(Vertex, color));
  Describe(4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, joints));
  Describe(5, 4, GL_FLOAT, offsetof(Vertex, weights));
}

GpuMesh::~GpuMesh() {
  glDeleteVertexArrays(1, &layout_);
  glDeleteBuffers(2, buffers_);
}

const GpuMesh& GpuMesh::Of(const Mesh& mesh) {
  // Made once only: later edits to the mesh do not reach the GPU while this copy is held.
  if (!mesh.gpu) mesh.gpu = std::make_shared<GpuMesh>(mesh);
  return *mesh.gpu;
}

void GpuMesh::Draw(uint32_t first, uint32_t count, DrawStats& stats) const {
  glBindVertexArray(layout_);
  // `first` counts indices, but OpenGL wants bytes: 6 becomes 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                 Offset(first * sizeof(uint32_t)));
  stats.Count(count / 3);
}

}  // namespace tevra::platform
