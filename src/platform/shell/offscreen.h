// Drawing with no display.
#pragma once

#include "platform/render/shader_program.h"
#include "platform/render/texture.h"

namespace tevra::platform {

/// Draws the engine's frame and waits until that is done. The first call makes a GL context, which is kept
/// until the process ends. Throws FatalError when there is no usable GL.
DrawStats DrawOffscreen();

/// What DrawOffscreen last drew.
Pixels ReadOffscreen();

}  // namespace tevra::platform
