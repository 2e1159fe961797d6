/*
 * Opens a window with an OpenGL ES 3.0 context and hands both to the caller, or throws
 * `FatalError` with SDL's reason.
 */
#include "platform/shell/gl_window.h"

#include <SDL.h>
#include <fmt/format.h>

#include "platform/core/errors.h"

namespace tevra::platform {

GlWindow OpenGlWindow(const std::string& title, glm::ivec2 size, uint32_t flags) {
  constexpr int kDepthBits = 24;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw FatalError(fmt::format("no display: {}", SDL_GetError()));
  // SDL applies these attributes when it creates the window and the context, so they have to be
  // set first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                        size.y, flags | SDL_WINDOW_OPENGL);
  // Without a window the context is null too, so one test covers both failures.
  void* context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) throw FatalError(fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError()));
  return {window, context};
}

}  // namespace tevra::platform
