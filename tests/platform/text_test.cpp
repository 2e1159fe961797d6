/*
 * Checks text conversion, pattern matching and dates against fixed expected values; the date tests
 * run on an engine restarted with a fixed clock.
 */
#include "platform/text/date.h"
#include "platform/text/regex.h"
#include "platform/text/utf16.h"
#include "support/engine_test.h"

namespace tevra {
namespace {

TEST(Utf16, AnyUnitsSurviveAndBadBytesAreReplaced) {
  std::u16string every;
  // The counter is an int because a char16_t would wrap at 0xFFFF and never end the loop. Unpaired
  // surrogates are among the units.
  for (int unit = 0; unit <= 0xFFFF; ++unit) every += static_cast<char16_t>(unit);
  EXPECT_TRUE(ToUtf16(ToUtf8(every)) == every);
  EXPECT_EQ(ToUtf8(u"aé€😀"), "aé€😀");
  // Five bad bytes give three replacement marks, so a broken sequence counts once, not once per
  // byte.
  EXPECT_EQ(ToUtf16("a\xFF\xC0\x80\xE2\x82"), u"a\uFFFD\uFFFD\uFFFD");
}

TEST(Regex, KnowsTheLettersOfEveryScript) {
  const Regex word(R"(\w+)");
  EXPECT_TRUE(word.MatchesWhole("Ж_語٣"));
  EXPECT_FALSE(word.MatchesWhole("ab\n"));
  EXPECT_TRUE(word.FoundIn("- a -"));
  // One bad byte makes the whole text fail, although the "a" before it would match.
  EXPECT_FALSE(word.FoundIn("a\xFF"));
  EXPECT_THROW(Regex("("), std::invalid_argument);
}

using DateTest = EngineTest;

TEST_F(DateTest, FollowsTheEnginesClockAndTheCalendar) {
  using namespace std::chrono;
  config.wall_clock = [] { return sys_days(2028y / February / 15) + 12h; };
  Restart();
  EXPECT_EQ(Date::Today().month, 2);
  EXPECT_EQ(Date::Today().year, 2028);
  // 2028 is a leap year, so the 29th lies between the two dates.
  EXPECT_EQ((Date{2028, 2, 28}.AddDays(2)), (Date{2028, 3, 1}));
  EXPECT_EQ((Date{2026, 8, 23}.Weekday()), DayOfWeek::Sunday);
  EXPECT_THAT((Date{2005, 12, 30}.AddDays(9).Format("dd/MM/yy")), testing::MatchesRegex("08[-/.]01[-/.]06"));
}

}  // namespace
}  // namespace tevra
