// Down and distance, and where the ball is spotted. Yard lines count from midfield toward the opponent's
// goal.
#pragma once

#include <string>

#include "frame/enum_data.h"

namespace tevra {

inline constexpr int kGoalLine = 50;
/// A ball beyond this line, on either side, is in an end zone.
inline constexpr int kLastYardLine = 49;
inline constexpr int kBackedUpYardLine = -48;
/// The opponent's 20 and the user's, after a punt or an interception in the end zone.
inline constexpr int kTouchbackYardLine = 30;
inline constexpr int kKickOffTouchbackYardLine = 25;
inline constexpr int kYardsToGain = 10;
inline constexpr int kLastDown = 4;

/// The user's set of downs. Down 0 is a series that begins at the next spot.
struct Series {
  int down = 0;
  int start = 0;
  int marker = 0;

  bool operator==(const Series&) const = default;
};

/// Whether a play with that outcome uses up a down. A penalty and a delay of game replay it.
bool CostsADown(EnumData::EventState outcome, bool ball_thrown);

/// The series once the ball is at `yard_line`. Down 5 means that the downs are used up.
Series AfterPlay(Series before, int yard_line, bool costs_a_down);

/// Brings a yard line out of the user's own end zone.
int OutOfOwnEndZone(int yard_line);
/// The yard line after a delay of game, which costs nothing close to the user's goal.
int AfterDelayOfGame(int yard_line, int yards);
/// Where a play that ends with the ball at that x is spotted.
BallHashPos HashMarkFor(float ball_x);

/// "1st" to "4th". 0 reads as the first, and everything above 4 as the fourth.
std::string Ordinal(int number);
/// The number that is painted on the field at a yard line.
int PaintedYardLine(int yard_line);

}  // namespace tevra
