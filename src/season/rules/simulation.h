// Games between teams that the user does not lead.
#pragma once

#include "frame/records/saved_season.h"
#include "platform/core/random.h"

namespace tevra {

/// Plays a game and books it. Each team's points are left in its `currMatchScore`; they are never level.
/// Between equally strong teams the second scores six times in ten.
void SimulateGame(Team& a, Team& b, platform::Random& random);

}  // namespace tevra
