#pragma once

#include <optional>

namespace tevra {

inline constexpr int kTouchdownPoints = 6;
inline constexpr int kExtraPointPoints = 1;
inline constexpr int kFieldGoalPoints = 3;
/// The opponent never misses the extra point.
inline constexpr int kOpponentTouchdownPoints = kTouchdownPoints + kExtraPointPoints;

inline constexpr int kShortestPunt = 36;
inline constexpr int kLongestPunt = 48;

enum class KickKind { Long, Short, LongUnderPressure, ShortUnderPressure };

/// Empty where the spot alone decides the field goal.
std::optional<KickKind> KindOfKick(int yard_line, int quarter, double seconds_left);

/// How many of 100 field goals are good.
int FieldGoalChance(int yard_line, int quarter, double seconds_left);

/// Where the opponent takes the ball after a punt, which is always caught fairly or rolls into the end zone.
int AfterPunt(int yard_line, int length);

}  // namespace tevra
