#pragma once

#include "platform/core/run_static.h"

namespace tevra {

/// A base of GameController. It lies here because the application manager clears it.
struct FinalGameFlag {
  /// The coming or running match is the final of a season.
  static inline platform::RunStatic<bool> IsFinalGame;
};

}  // namespace tevra
