#pragma once

namespace tevra::StringConstants {

// The ids of the rewards and outcomes in the match tables: the seven rewards of a right answer, the touchdown
// pass that a quick answer may earn instead, the rows of the punt table, and a punt.
inline constexpr char FISRT_REWARD_ID[] = "ONE";
inline constexpr char SECOND_REWARD_ID[] = "TWO";
inline constexpr char THIRD_REWARD_ID[] = "THREE";
inline constexpr char FOURTH_REWARD_ID[] = "FOUR";
inline constexpr char FIFTH_REWARD_ID[] = "FIVE";
inline constexpr char SIXTH_REWARD_ID[] = "SIX";
inline constexpr char SEVENTH_REWARD_ID[] = "SEVEN";
inline constexpr char PUNT_REWARD_AI_ONE_ID[] = "PUNT_REWARD_AI_ONE_ID";
inline constexpr char PUNT_REWARD_AI_TWO_ID[] = "PUNT_REWARD_AI_TWO_ID";
inline constexpr char PUNT_REWARD_AI_THREE_ID[] = "PUNT_REWARD_AI_THREE_ID";
inline constexpr char PUNT_REWARD_AI_FOUR_ID[] = "PUNT_REWARD_AI_FOUR_ID";
inline constexpr char PUNT_REWARD_ONE_ID[] = "PUNT_REWARD_ONE_ID";
inline constexpr char PUNT_REWARD_TWO_ID[] = "PUNT_REWARD_TWO_ID";
inline constexpr char PUNT_REWARD_THREE_ID[] = "PUNT_REWARD_THREE_ID";
inline constexpr char PUNT_REWARD_FOUR_ID[] = "PUNT_REWARD_FOUR_ID";
inline constexpr char PUNT_REWARD_FIVE_ID[] = "PUNT_REWARD_FIVE_ID";
inline constexpr char TD_PASS[] = "TD_PASS";
inline constexpr char PUNT_ID[] = "PUNT";

}  // namespace tevra::StringConstants
