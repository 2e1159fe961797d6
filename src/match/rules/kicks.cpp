#include "match/rules/kicks.h"

#include "match/rules/series.h"

namespace tevra {

int FieldGoalChance(int yard_line, int quarter, double seconds_left) {
  constexpr double kPressureSeconds = 30;
  constexpr int kLastLongRangeYardLine = 10;
  if (yard_line < 0) return 0;
  if (yard_line == 0 || yard_line > kLastYardLine) return 100;

  const bool pressure = seconds_left <= kPressureSeconds && quarter != 1 && quarter != 3;
  if (yard_line <= kLastLongRangeYardLine) return pressure ? 50 : 30;
  return pressure ? 65 : 75;
}

int AfterPunt(int yard_line, int length) {
  const int landing = yard_line + length;
  return landing > kGoalLine ? kTouchbackYardLine : OutOfOwnEndZone(landing);
}

}  // namespace tevra
