/*
 * Turns calendar dates into day counts for weekdays and day arithmetic, and into text by a
 * pattern. Weekday and AddDays both go through DaysOf, while Format works on the plain fields and
 * asks the locale only for "/".
 */
#include "platform/text/date.h"

#include <fmt/chrono.h>
#include <langinfo.h>

#include <clocale>

#include "platform/scene/engine.h"

namespace tevra::platform {
namespace {

namespace chrono = std::chrono;

chrono::sys_days DaysOf(const Date& date) { return chrono::year(date.year) / date.month / date.day; }

char LocalSeparator() {
  const locale_t locale = newlocale(LC_TIME_MASK, "", nullptr);
  if (!locale) return '/';
  // Copied into a string because the text may belong to the locale, which is freed next.
  const std::string format = nl_langinfo_l(D_FMT, locale);
  freelocale(locale);
  // Starting at index 2 skips the first conversion: "%d.%m.%Y" gives the '.' that follows "%d".
  const std::size_t separator = format.find_first_of("/.-", 2);
  return separator == std::string::npos ? '/' : format[separator];
}

}  // namespace

Date Date::Today() {
  const std::tm local =
      fmt::localtime(chrono::system_clock::to_time_t(Engine::Current().config().wall_clock()));
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

DayOfWeek Date::Weekday() const {
  // The cast relies on DayOfWeek starting at Sunday, since c_encoding counts Sunday as 0.
  return static_cast<DayOfWeek>(chrono::weekday(DaysOf(*this)).c_encoding());
}

Date Date::AddDays(int days) const {
  // Adding to a day count carries over months and leap years: 31 January plus 1 gives 1 February.
  const chrono::year_month_day sum(DaysOf(*this) + chrono::days(days));
  return {static_cast<int>(sum.year()), static_cast<int>(static_cast<unsigned>(sum.month())),
          static_cast<int>(static_cast<unsigned>(sum.day()))};
}

std::string Date::Format(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    // A run is a stretch of one repeated character, so "dd/MM/yyyy" is taken in five steps. Its
    // length is the least width, padded with zeros: day 5 gives "05" for "dd" and "5" for "d".
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    pattern.remove_prefix(run.size());
    switch (run.front()) {
      case 'd': text += fmt::format("{:0{}}", day, run.size()); break;
      case 'M': text += fmt::format("{:0{}}", month, run.size()); break;
      case 'y': text += fmt::format("{:0{}}", run.size() > 2 ? year : year % 100, run.size()); break;
      case '/': text.append(run.size(), LocalSeparator()); break;
      default: text += run;
    }
  }
  return text;
}

}  // namespace tevra::platform
