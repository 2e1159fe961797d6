#pragma once

#include <string>

#include "platform/core/math.h"

namespace tevra {

struct TeamColors {
  /// Dark enough to carry white lettering.
  platform::Color primary;
  platform::Color secondary;
};

/// By a team's name in the team lists. An unknown team gets the theme's navy and gold.
TeamColors ColorsOfTeam(const std::string& name);

}  // namespace tevra
