#pragma once

#include <stdexcept>

namespace tevra::platform {

/// Something that the game cannot run without is missing or broken: a packaged asset, or a usable GL.
/// Unlike other exceptions it passes through the engine, and ends the program with its message.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tevra::platform
