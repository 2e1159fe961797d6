#pragma once

namespace tevra {

/// A few substitutes in front of each bench: the user's at -x, the opponent's at +x.
void BuildSidelinePlayers();

}  // namespace tevra
