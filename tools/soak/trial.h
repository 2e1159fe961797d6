#pragma once

#include <filesystem>
#include <functional>

#include "soak/referee.h"

namespace tevra {

/// One piece of the soak. The seed decides the kind of player, the level, the view and all that he does.
struct Trial {
  enum class Kind { Match, Season, Tour };

  Kind kind = Kind::Match;
  int seed = 1;
  /// Seconds in a quarter, or 0 for the game's own.
  int quarter = 0;
  /// The account and file server, and the certificate to trust. With no address the game plays offline.
  std::string server;
  std::string certificate;
  /// Called as each match ends, so that a watchdog can give the next one its own time.
  std::function<void()> on_match_end;
};

/// Plays the trial in an empty folder. Throws on the first fault.
Tally RunTrial(const Trial& trial, const std::filesystem::path& folder);

}  // namespace tevra
