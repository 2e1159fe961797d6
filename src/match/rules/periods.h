/*
 * Fixes which quarters close a half, so that a quarter past the fourth closes none.
 */
#pragma once

namespace tevra {

inline constexpr int kHalfTimeQuarter = 2;
inline constexpr int kFinalQuarter = 4;
inline constexpr int kTimeoutsPerHalf = 3;
inline constexpr int kTimeoutsInOvertime = 2;

inline bool EndsAHalf(int quarter) { return quarter == kHalfTimeQuarter || quarter == kFinalQuarter; }

}  // namespace tevra
