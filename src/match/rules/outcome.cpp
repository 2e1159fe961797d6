/*
 * Turns the speed of a right answer, a wrong answer or no answer into a reward id or a Mishap. The
 * draws are passed in and no state is kept, so equal arguments give equal results. A right answer
 * goes through ResponseBandsOf to RewardFor; for a wrong one NegativeRowFor picks the table row
 * that MishapForDraw then reads.
 */
#include "match/rules/outcome.h"

#include <array>

#include "match/rules/reward_ids.h"
#include "match/rules/series.h"

namespace tevra {
namespace {

using namespace StringConstants;

/// From here on a fourth down is within easy reach of the goal.
constexpr int kScoringRange = 26;

// The spot matters on fourth down alone: 26 and beyond gives FIVE, -5 and behind gives SIX, and
// the ground between gives SEVEN.
const char* SlowRewardFor(int down, int yard_line) {
  constexpr int kOwnHalf = -5;
  if (down <= 2) return THIRD_REWARD_ID;
  if (down == 3) return FOURTH_REWARD_ID;
  if (yard_line >= kScoringRange) return FIFTH_REWARD_ID;
  return yard_line <= kOwnHalf ? SIXTH_REWARD_ID : SEVENTH_REWARD_ID;
}

}  // namespace

ResponseBands ResponseBandsOf(EnumData::typesOfDifficulty level) {
  // Indexed by the difficulty's value; a level outside the three throws.
  constexpr std::array<ResponseBands, 3> kBands{{{3499, 4599, 7000}, {1999, 2599, 5000}, {999, 1599, 3000}}};
  return kBands.at(static_cast<size_t>(level));
}

std::string RewardFor(float milliseconds, const ResponseBands& bands, int down, int yard_line, int draw) {
  if (milliseconds < bands.quick) return draw > 7 ? TD_PASS : FISRT_REWARD_ID;
  if (milliseconds > bands.quick && milliseconds < bands.fair) return SECOND_REWARD_ID;
  return SlowRewardFor(down, yard_line);
}

std::string PuntRewardFor(int yard_line, int draw) {
  if (yard_line >= -kLastYardLine && yard_line <= -16) {
    return draw <= 7 ? PUNT_REWARD_AI_ONE_ID : PUNT_REWARD_AI_TWO_ID;
  }
  if (yard_line >= -13 && yard_line <= 34) return draw < 9 ? PUNT_REWARD_AI_THREE_ID : PUNT_REWARD_AI_FOUR_ID;
  return PUNT_REWARD_FIVE_ID;
}

Mishap MishapForNoAnswer(int draw) {
  using enum Mishap;
  // The number of slots sets the odds: four draws of the ten are a sack, three a FumbleDrop, and
  // the other three mishaps have one each.
  constexpr std::array<Mishap, kOutcomeDraws> kTable{
      Sack,       Sack,       Sack,         Sack,         FumbleDrop,
      FumbleDrop, FumbleDrop, PersonalFoul, IllegalHands, InterceptionReturnForTD};
  return kTable.at(draw);
}

// The numbers are positions, so they must keep step with the table's order. Third down in quarter
// 4 with time left gives 5.
int NegativeRowFor(int down, int quarter, int time_left, int yard_line) {
  if (down <= 1) return 0;
  if (quarter == 1 || quarter == 3) return down == 2 ? 1 : 2;
  if (down == 2) return 3;
  if (down == 3) return time_left > 0 ? 5 : 4;
  return yard_line >= kScoringRange ? 6 : 7;
}

std::optional<Mishap> MishapForDraw(const GameVariableData::NegitiveEventData& row, int draw) {
  constexpr float kGapBetweenBands = 0.01f;
  const std::array<std::pair<float, Mishap>, 5> bands{{
      {row.FirstRandomValPercentage, Mishap::Sack},
      {row.SecondRandomValPercentage, Mishap::FumbleDrop},
      {row.ThirdRandomValPercentage, Mishap::InterCeption},
      {row.FourthRandomValPercentage, Mishap::Incomplete},
      {row.FifthandomValPercentage, Mishap::InterceptionReturnForTD},
  }};
  // The cut points are running tops, each inside its own band. With tops 3 and 5, draw 3 is a Sack
  // and draw 4 a FumbleDrop. A later top equal to the one before it leaves its band empty.
  float bottom = 0;
  for (const auto& [top, mishap] : bands) {
    if (bottom <= draw && draw <= top) return mishap;
    bottom = top + kGapBetweenBands;
  }
  return std::nullopt;
}

std::optional<Mishap> MishapFor(EnumData::EventState outcome) {
  using EnumData::EventState;
  switch (outcome) {
    case EventState::Fumble: return Mishap::FumbleDrop;
    case EventState::Incomplete: return Mishap::Incomplete;
    case EventState::Intercept: return Mishap::InterCeption;
    case EventState::Sack: return Mishap::Sack;
    case EventState::TouchdownIntercept: return Mishap::InterceptionReturnForTD;
    default: return std::nullopt;
  }
}

int LeastSackLoss(EnumData::typeOfPlays play) {
  if (play == EnumData::typeOfPlays::ThreeStep) return 5;
  return play == EnumData::typeOfPlays::FiveStep ? 7 : 10;
}

}  // namespace tevra
