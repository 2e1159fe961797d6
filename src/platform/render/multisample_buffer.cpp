/*
 * Holds a multisampled framebuffer with a colour and a depth renderbuffer, and averages its
 * samples into another framebuffer by a blit. Only colour is copied; the depth stays behind.
 */
#include "platform/render/multisample_buffer.h"

#include <GLES3/gl3.h>

namespace tevra::platform {

MultisampleBuffer::MultisampleBuffer(glm::ivec2 size, int samples) : size_(size) {
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(2, storage_);
  Bind();
  const auto attach = [&](GLuint storage, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
  };
  attach(storage_[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(storage_[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

MultisampleBuffer::~MultisampleBuffer() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(2, storage_);
}

void MultisampleBuffer::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

void MultisampleBuffer::Copy(unsigned from, unsigned to) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void MultisampleBuffer::ResolveInto(unsigned framebuffer) {
  if (!stopover_) {
    // Drops an older error, so that the check below sees only what the blit caused. Once the blit
    // has failed, stopover_ stays set and the direct way is not tried again.
    glGetError();
    Copy(framebuffer_, framebuffer);
    if (glGetError() != GL_NO_ERROR) stopover_ = Texture::RenderTarget(size_);
  }
  if (stopover_) {
    // The first copy averages the samples; the second has single samples on both sides, where GL
    // may convert the format.
    const unsigned between = stopover_->BindAsTarget();
    Copy(framebuffer_, between);
    Copy(between, framebuffer);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace tevra::platform
