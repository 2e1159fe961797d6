// What an answer earns or costs. Each `draw` is a whole number in [0, kOutcomeDraws).
#pragma once

#include <optional>
#include <string>

#include "frame/records/match_tables.h"

namespace tevra {

inline constexpr int kOutcomeDraws = 10;

/// The tops of the quick and the fair response times, and the end of the slow ones, in milliseconds.
struct ResponseBands {
  int quick = 0;
  int fair = 0;
  int slow = 0;
};
ResponseBands ResponseBandsOf(EnumData::typesOfDifficulty level);

/// The id of a right answer's reward. A time that is in no band counts as slow.
std::string RewardFor(float milliseconds, const ResponseBands& bands, int down, int yard_line, int draw);
std::string PuntRewardFor(int yard_line, int draw);

TEVRA_ENUM(Mishap, Sack, FumbleDrop, InterCeption, Incomplete, InterceptionReturnForTD, PersonalFoul,
           IllegalHands)

Mishap MishapForNoAnswer(int draw);
/// The row of the negative table for a wrong answer. The second half is judged like the first.
int NegativeRowFor(int down, int quarter, int time_left, int yard_line);
/// Empty when the row's cut points do not reach the draw.
std::optional<Mishap> MishapForDraw(const GameVariableData::NegitiveEventData& row, int draw);
/// The mishap that has that outcome, for the developer's override.
std::optional<Mishap> MishapFor(EnumData::EventState outcome);

/// A sack loses this many yards, or up to two more.
int LeastSackLoss(EnumData::typeOfPlays play);

}  // namespace tevra
