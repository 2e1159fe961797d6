// Everything that a screen needs of the widgets. They are components on ordinary objects below a Canvas:
// children are drawn over their parents, later siblings over earlier ones.
#pragma once

#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/motion.h"
#include "platform/ui/polyline.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/widget.h"
