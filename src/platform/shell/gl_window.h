// Shared by the window and the offscreen context.
#pragma once

#include <string>

#include "platform/core/math.h"

struct SDL_Window;

namespace tevra::platform {

struct GlWindow {
  SDL_Window* window;
  void* context;
};

/// Starts SDL's video and makes a window whose OpenGL ES 3 context is current. Throws FatalError.
GlWindow OpenGlWindow(const std::string& title, glm::ivec2 size, uint32_t flags);

}  // namespace tevra::platform
