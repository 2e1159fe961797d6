#pragma once

#include <string>
#include <string_view>

namespace tevra::platform {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A day of the calendar. Months and days count from 1.
struct Date {
  int year = 1970;
  int month = 1;
  int day = 1;

  /// By the engine's wall clock, in the local time zone.
  static Date Today();

  DayOfWeek Weekday() const;
  Date AddDays(int days) const;
  /// Fills in "dd", "MM", "yy" and "yyyy", and puts the date separator of the user's locale for "/".
  std::string Format(std::string_view pattern) const;

  bool operator==(const Date&) const = default;
};

}  // namespace tevra::platform
