/*
 * Sorts a field goal by spot and clock, reads its chance from a table by that kind, and places the
 * ball after a punt.
 */
#include "match/rules/kicks.h"

#include <array>

#include "match/rules/series.h"

namespace tevra {

std::optional<KickKind> KindOfKick(int yard_line, int quarter, double seconds_left) {
  constexpr double kPressureSeconds = 30;
  constexpr int kLastLongRangeYardLine = 10;
  if (yard_line <= 0 || yard_line > kLastYardLine) return std::nullopt;

  const bool pressure = seconds_left <= kPressureSeconds && quarter != 1 && quarter != 3;
  if (yard_line <= kLastLongRangeYardLine) return pressure ? KickKind::LongUnderPressure : KickKind::Long;
  return pressure ? KickKind::ShortUnderPressure : KickKind::Short;
}

int FieldGoalChance(int yard_line, int quarter, double seconds_left) {
  // Indexed by KickKind, so the order must follow the enumerators: from the 10 in quarter 2 with
  // 30 seconds left the kind is LongUnderPressure, which gives 50.
  constexpr std::array kChanceByKind{30, 75, 50, 65};
  const std::optional<KickKind> kind = KindOfKick(yard_line, quarter, seconds_left);
  if (!kind) return yard_line < 0 ? 0 : 100;
  return kChanceByKind[static_cast<size_t>(*kind)];
}

int AfterPunt(int yard_line, int length) {
  // From 5, a 40-yard punt lands on 45; from 20 it passes 50.
  const int landing = yard_line + length;
  // The goal line belongs to the end zone: a punt that comes down on it is a touchback too.
  return landing >= kGoalLine ? kTouchbackYardLine : OutOfOwnEndZone(landing);
}

}  // namespace tevra
