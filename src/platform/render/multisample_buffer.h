#pragma once

#include "platform/render/texture.h"

namespace tevra::platform {

/// A framebuffer with several samples a pixel, which smooths the edges of what is drawn into it.
class MultisampleBuffer {
 public:
  MultisampleBuffer(glm::ivec2 size, int samples);
  MultisampleBuffer(const MultisampleBuffer&) = delete;
  ~MultisampleBuffer();

  glm::ivec2 size() const { return size_; }
  void Bind() const;
  /// Averages the samples into a framebuffer of the same size, and leaves that bound.
  void ResolveInto(unsigned framebuffer);

 private:
  void Copy(unsigned from, unsigned to) const;

  glm::ivec2 size_;
  unsigned framebuffer_ = 0;
  unsigned storage_[2] = {};
  /// Only for a window whose pixel format differs from ours, which GL will not resolve into directly.
  TexturePtr stopover_;
};

}  // namespace tevra::platform
