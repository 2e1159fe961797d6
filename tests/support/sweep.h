#pragma once

#include <algorithm>
#include <cstdlib>

namespace tevra {

/// How many rounds a long test runs: its usual number, times the environment variable TEVRA_SWEEP.
inline int SweepSize(int usual) {
  const char* multiplier = std::getenv("TEVRA_SWEEP");
  return std::max(1, static_cast<int>(usual * (multiplier ? std::atof(multiplier) : 1)));
}

}  // namespace tevra
