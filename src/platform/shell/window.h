#pragma once

#include <string>

#include "platform/core/math.h"

struct SDL_Window;
union SDL_Event;

namespace tevra::platform {

/// The game's window and its OpenGL ES 3 context. Make it before the engine, which it must outlive.
class Window {
 public:
  /// Throws FatalError when there is no display or no usable GL.
  Window(const std::string& title, glm::ivec2 size);
  Window(const Window&) = delete;
  ~Window();

  /// In pixels, which on a dense display are not the window's own units.
  glm::ivec2 PixelSize() const;
  /// Passes what has happened on to the engine: input, a new size, going to the background, closing.
  void PumpEvents();
  bool IsInBackground() const { return in_background_; }
  /// Draws the engine's frame and shows it.
  void Show();

 private:
  void Handle(const SDL_Event& event);
  void SetInBackground(bool in_background);
  Vec2 ToPixel(int x, int y) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool in_background_ = false;
};

/// A key's name as Input spells it, from any spelling that SDL knows. Empty for an unknown one.
std::string CanonicalKeyName(const std::string& name);

/// The user's folder for an application's data.
std::string UserDataFolder(const std::string& application);

}  // namespace tevra::platform
