/*
 * Opens the game's window through SDL, turns SDL's events into engine input and presents drawn
 * frames. PumpEvents empties SDL's queue through Handle, which queues device events on Input and
 * answers the rest by suspending or quitting; it then passes on the drawable size and lets the
 * screen keyboard follow the UI's focus. Pointer positions leave here in pixels counted from the
 * bottom, not in SDL's units from the top.
 */
#include "platform/shell/window.h"

#include <SDL.h>
#include <memory>
#include <optional>

#include "platform/core/errors.h"
#include "platform/scene/input.h"
#include "platform/shell/gl_window.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_painter.h"

namespace tevra::platform {
namespace {

constexpr int kLeastWidth = 640;
constexpr int kLeastHeight = 360;

// With no desktop SDL would quietly fall back to a window that nobody can see.
void RequireDesktop() {
#if defined(__linux__) && !defined(__ANDROID__)
  // One variable with a value is enough, and an empty one counts as unset. SDL_VIDEODRIVER is
  // accepted too, so that a driver chosen by hand works without a desktop.
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    if (const char* value = SDL_getenv(variable); value && *value) return;
  }
  throw FatalError("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
#endif
}

bool FellBackToNoDisplay() {
  // The variables can be set while the desktop is out of reach, so the driver that SDL settled on
  // is checked as well. If SDL_VIDEODRIVER is set, an invisible driver is a choice and not a
  // failure.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}

// A phone's back key is the desktop's Escape.
std::string KeyName(SDL_Keycode key) {
  return SDL_GetKeyName(key == SDLK_AC_BACK ? SDL_Keycode{SDLK_ESCAPE} : key);
}

std::optional<PointerButton> ButtonOf(uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return PointerButton::Left;
    case SDL_BUTTON_RIGHT: return PointerButton::Right;
    case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
    default: return std::nullopt;
  }
}

void FollowFocusWithScreenKeyboard() {
  if (!SDL_HasScreenKeyboardSupport()) return;
  const bool wanted = static_cast<bool>(Service<UiEvents>().Focused());
  // SDL is called only when its state differs from the wanted one, not at each PumpEvents.
  if (wanted != static_cast<bool>(SDL_IsTextInputActive()))
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

Window::Window(const std::string& title, glm::ivec2 size) {
  RequireDesktop();
  // The hints come before OpenGlWindow, since SDL reads some of them only while it starts or makes
  // the window.
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  const GlWindow opened = OpenGlWindow(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (FellBackToNoDisplay()) throw FatalError("no display: cannot connect to the desktop");
  window_ = opened.window;
  context_ = opened.context;
  // A window asked to be smaller than the least size may keep that size: 320 by 200 stays allowed,
  // while 1280 by 720 can shrink to 640 by 360.
  SDL_SetWindowMinimumSize(window_, std::min(size.x, kLeastWidth), std::min(size.y, kLeastHeight));
  SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return glm::max(size, 1);
}

Vec2 Window::ToPixel(int x, int y) const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  // Flips the rows, then takes the centre of the unit. In a window 100 units and 200 pixels high,
  // y = 0 becomes (99 + 0.5) * 200 / 100 = 199.
  return (Vec2(x, size.y - 1 - y) + 0.5f) * Vec2(PixelSize()) / Vec2(glm::max(size, 1));
}

void Window::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  // Done after the queue is empty, so a burst of resizes reaches the engine as one final size.
  Engine::Current().Resize(PixelSize());
  FollowFocusWithScreenKeyboard();
}

void Window::Handle(const SDL_Event& event) {
  using enum InputEvent::Kind;
  Input& input = Service<Input>();
  switch (event.type) {
    case SDL_MOUSEMOTION: return input.Queue({PointerMove, ToPixel(event.motion.x, event.motion.y)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (const auto button = ButtonOf(event.button.button)) {
        input.Queue({event.button.state == SDL_PRESSED ? PointerDown : PointerUp,
                     ToPixel(event.button.x, event.button.y), *button});
      }
      return;
    case SDL_MOUSEWHEEL: return input.Queue({Wheel, {event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_KEYDOWN: return input.Queue({.kind = KeyDown, .text = KeyName(event.key.keysym.sym)});
    case SDL_KEYUP: return input.Queue({.kind = KeyUp, .text = KeyName(event.key.keysym.sym)});
    case SDL_TEXTINPUT: return input.Queue({.kind = Text, .text = event.text.text});
    case SDL_APP_WILLENTERBACKGROUND: return SetInBackground(true);
    case SDL_APP_DIDENTERFOREGROUND: return SetInBackground(false);
    // The flag is read anew at each window event, so minimising and restoring need no cases of
    // their own.
    case SDL_WINDOWEVENT: return SetInBackground((SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0);
    case SDL_QUIT:
    case SDL_APP_TERMINATING: return QuitApplication();
    default: return;
  }
}

void Window::SetInBackground(bool in_background) {
  // Suspends only on the step from foreground to background; further reports of the same state do
  // nothing.
  if (!std::exchange(in_background_, in_background) && in_background) Engine::Current().Suspend();
}

void Window::Show() {
  DrawFrame();
  SDL_GL_SwapWindow(window_);
}

std::string CanonicalKeyName(const std::string& name) {
  const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
  // Without a keyboard SDL knows the names, but not yet the keys that they stand for.
  const SDL_Scancode place = SDL_GetScancodeFromName(name.c_str());
  // The key is tried first, then the place on the keyboard. For a name that SDL does not know at
  // all, the place's name is empty.
  return key != SDLK_UNKNOWN             ? KeyName(key)
         : place == SDL_SCANCODE_AC_BACK ? "Escape"
                                         : SDL_GetScancodeName(place);
}

std::string UserDataFolder(const std::string& application) {
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", application.c_str()), SDL_free);
  if (!folder) throw FatalError(std::string("no folder for the game's data: ") + SDL_GetError());
  return folder.get();
}

}  // namespace tevra::platform
