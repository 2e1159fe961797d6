/*
 * Turns a level's plan into pairings, shares out home games and works out match dates. CalendarOf
 * is the one source here for season length, match day and date format, so WeeksOf and
 * MatchDateText stay in step.
 */
#include "season/rules/schedule.h"

#include <charconv>
#include <stdexcept>

namespace tevra {
namespace {

using platform::Date;
using platform::DayOfWeek;

constexpr int kDaysInWeek = 7;
constexpr int kOpeningMonth = 8;
constexpr int kOpeningDay = 23;

struct Calendar {
  int weeks;
  DayOfWeek match_day;
  const char* date_pattern;
};

Calendar CalendarOf(SeasonLevel level) {
  switch (level) {
    case SeasonLevel::Rookie: return {10, DayOfWeek::Friday, "dd/MM/yy"};
    case SeasonLevel::Collegiate: return {13, DayOfWeek::Saturday, "dd/MM/yy"};
    default: return {18, DayOfWeek::Sunday, "MM/dd/yy"};
  }
}

const std::string& TeamNumbered(const std::string& text, const std::vector<std::string>& teams) {
  // The starting 0 matters: empty or overflowing text leaves it unchanged, and the check for
  // numbers below 1 then refuses it. Trailing characters, as in "3a", fail because parsing stops
  // before the end.
  size_t number = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data(), end, number).ptr != end || number < 1 || number > teams.size()) {
    throw std::out_of_range("The schedule names no team by " + text);
  }
  return teams[number - 1];
}

}  // namespace

int WeeksOf(SeasonLevel level) { return CalendarOf(level).weeks; }

std::vector<Pairing> DrawPairings(const MatchMakingData& plan, std::vector<std::string> teams,
                                  platform::Random& random) {
  const int count = static_cast<int>(teams.size());
  // Shuffles by swapping each place with itself or a later one, so no team is lost or doubled.
  for (int i = 0; i < count; ++i) std::swap(teams[i], teams[random.Int(i, count)]);

  std::vector<Pairing> pairings;
  int week = 0;
  for (const MatchMakingData::Week& games : plan.weekList) {
    ++week;
    for (const MatchMakingData::Match& game : games.matchList) {
      pairings.push_back({week, TeamNumbered(game.teamA, teams), TeamNumbered(game.teamB, teams)});
    }
  }
  return pairings;
}

bool AssignHomeGame(Team& a, Team& b) {
  const bool a_hosts = a.hmMatchCnt < b.hmMatchCnt;
  ++(a_hosts ? a : b).hmMatchCnt;
  return a_hosts;
}

Date NextWeekday(Date start, DayOfWeek day) {
  // Adding a week before taking the remainder keeps the result from 0 to 6, even when the target
  // day's number is below the start's.
  const int ahead = (static_cast<int>(day) - static_cast<int>(start.Weekday()) + kDaysInWeek) % kDaysInWeek;
  return start.AddDays(ahead == 0 ? kDaysInWeek : ahead);
}

std::string MatchDateText(SeasonLevel level, int year, int week) {
  const Calendar calendar = CalendarOf(level);
  // In 2024 the 23rd of August is a Friday, so Rookie's week 1 falls a full week later, on
  // 30/08/24, and Collegiate's on Saturday, 24/08/24.
  const Date first = NextWeekday({year, kOpeningMonth, kOpeningDay}, calendar.match_day);
  return first.AddDays((week - 1) * kDaysInWeek).Format(calendar.date_pattern);
}

}  // namespace tevra
