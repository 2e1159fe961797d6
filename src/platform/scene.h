// Everything that a component needs of the scene and the frame.
#pragma once

#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/run_static.h"
#include "platform/scene/engine.h"
#include "platform/scene/event.h"
#include "platform/scene/input.h"
#include "platform/scene/object.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
