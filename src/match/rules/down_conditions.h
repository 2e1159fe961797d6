#pragma once

namespace tevra::StringConstants {

// The names of the down-and-distance conditions, in the order of the coverage-selection tables: the order of
// the values of DownAndDistanceCondition.
inline constexpr char FIRST_SECOND_DOWN_EIGHT_YARDS_PLUS[] = "FIRST_SECOND_DOWN_EIGHT_YARDS_PLUS";
inline constexpr char FIRST_SECOND_DOWN_LESSTHEN_EQUAL_SEVEN_YARDS[] =
    "FIRST_SECOND_DOWN_LESSTHEN_EQUAL_SEVEN_YARDS";
inline constexpr char THIRD_FOURTH_DOWN_SIX_YARDS_PLUS[] = "THIRD_FOURTH_DOWN_SIX_YARDS_PLUS";
inline constexpr char THIRD_FOURTH_DOWN_LESSTHEN_EQUAL_FIVE_YARDS[] =
    "THIRD_FOURTH_DOWN_LESSTHEN_EQUAL_FIVE_YARDS";

}  // namespace tevra::StringConstants
