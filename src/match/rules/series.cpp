/*
 * Works out downs, spots and their labels by plain arithmetic on yard lines, with no state of its
 * own.
 */
#include "match/rules/series.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace tevra {

using EnumData::EventState;

bool CostsADown(EventState outcome, bool ball_thrown) {
  if (outcome == EventState::TimeOut || outcome == EventState::Fumble) return false;
  return ball_thrown || outcome == EventState::Sack;
}

Series AfterPlay(Series before, int yard_line, bool costs_a_down) {
  // Reaching the marker outranks the cost of a down: at 12 with the marker on 12, a new series
  // runs to 22.
  if (before.down == 0 || yard_line >= before.marker) return {1, yard_line, yard_line + kYardsToGain};
  // The bool adds 0 or 1, and the limit stops the count at 5.
  const bool advances = costs_a_down && before.down <= kLastDown;
  return {before.down + advances, before.start, before.start + kYardsToGain};
}

int OutOfOwnEndZone(int yard_line) { return yard_line < -kLastYardLine ? kBackedUpYardLine : yard_line; }

int AfterDelayOfGame(int yard_line, int yards) {
  // From -44 a loss of 5 still ends on -49, in the field of play.
  constexpr int kDeepestPenalised = -44;
  return OutOfOwnEndZone(yard_line >= kDeepestPenalised ? yard_line - yards : yard_line);
}

BallHashPos HashMarkFor(float ball_x) {
  constexpr double kOutside = 6.86;
  if (ball_x >= kOutside) return BallHashPos::RIGHTHASHMARK;
  return ball_x <= -kOutside ? BallHashPos::LEFTHASHMARK : BallHashPos::MIDDLE;
}

std::string Ordinal(int number) {
  constexpr std::array kOrdinals{"1st", "1st", "2nd", "3rd", "4th"};
  return number < 0 ? std::to_string(number) : kOrdinals[std::min(number, kLastDown)];
}

// Both 30 and -30 read 20.
int PaintedYardLine(int yard_line) { return std::abs(kGoalLine - std::abs(yard_line)); }

}  // namespace tevra
