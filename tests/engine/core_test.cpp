/*
 * Pins down the edge cases of dates, text conversion and resource lookup. Dates are checked around
 * a leap day and at the end of their range, and text with letters and bytes outside ASCII. The
 * resource tests ask for names that lead out of the shipped folder, and compare what a background
 * thread has read with the files on the disk.
 */
#include "engine/core/files.h"
#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "support/engine_test.h"

namespace tandrel {
namespace {

TEST(DateTime, KnowsTheCalendar) {
  const DateTime leapDay(2028, 2, 29, 23, 5, 9);
  EXPECT_EQ(leapDay.ToString(), "02/29/2028 23:05:09");
  // 2029 has no February 29, so the day is cut to the last of the month.
  EXPECT_EQ(leapDay.AddMonths(12).ToString("MMMM dd, yyyy"), "February 28, 2029");
  EXPECT_EQ(leapDay.AddMonths(-2).ToString("yyyyMMdd"), "20271229");
  // A Tuesday, with Sunday as 0.
  EXPECT_EQ(leapDay.DayOfWeek(), 2);
  // 31 days of January and 29 of February.
  EXPECT_EQ(leapDay.DayOfYear(), 60);
  // Ticks are 100 nanoseconds long and start at year 1.
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  // The largest tick count stops at the last day of year 9999, and adding a day does not pass it.
  EXPECT_EQ(DateTime::FromTicks(INT64_MAX).AddDays(1).ToString("yyyyMMdd"), "99991231");
}

TEST(DateTime, ParsesOnlyRealDatesInTheExactForm) {
  EXPECT_EQ(DateTime::Parse("02/29/2028 23:05:09"), DateTime(2028, 2, 29, 23, 5, 9));
  EXPECT_EQ(DateTime::Parse("20270305", "yyyyMMdd"), DateTime(2027, 3, 5));
  for (const char* text : {"", "20270229", "20271301", "2027035", "2027-3-5", "00000101"}) {
    EXPECT_EQ(DateTime::Parse(text, "yyyyMMdd"), std::nullopt) << text;
  }
}

TEST(Strings, HandleLettersBeyondAsciiAndBrokenBytes) {
  EXPECT_EQ(ToUpper("çay crème"), "ÇAY CRÈME");
  EXPECT_EQ(ToLower("ÇAY Crème"), "çay crème");
  EXPECT_EQ(ToLower("Ads_Config 2"), "ads_config 2");
  // The broken byte becomes the replacement character, and the letters around it survive.
  EXPECT_EQ(DecodeUtf8("a\xffz"), U"a\ufffdz");
  EXPECT_EQ(ParseNumber(" 12 "), 12);
  for (const char* text : {"", "12a", "1 2", "99999999999"})
    EXPECT_EQ(ParseNumber(text), std::nullopt) << text;
}

using ResourcesTest = EngineTest;

TEST_F(ResourcesTest, NamesCannotReachOutsideTheFolder) {
  EXPECT_TRUE(Resources::Read("Art/coin.svg"));
  EXPECT_FALSE(Resources::Read("../CMakeLists.txt"));
  EXPECT_FALSE(Resources::Read("Art/../../CMakeLists.txt"));
  EXPECT_FALSE(Resources::Read(ShippedResourceFolder() + "/../CMakeLists.txt"));
  // The name is right but for a zero byte at its end, which must not be cut off silently.
  EXPECT_FALSE(Resources::LoadText(std::string("Art/coin.svg") + '\0'));
  EXPECT_FALSE(Resources::Read("Art"));
}

TEST(ResourcesReadAhead, HoldsWhatTheDiskHoldsForItsOwnFoldersOnly) {
  const Resources::ReadAhead ahead(ShippedResourceFolder(), {"", "Art"});
  // Find gives null until the thread has the file, so the loop asks until it does.
  const std::string* coin = nullptr;
  // The thread reads a few hundred kilobytes; nothing else can hold it up.
  while (!coin) coin = ahead.Find("Art/coin.svg");

  EXPECT_EQ(*coin, ReadFile(ShippedResourceFolder() + "/Art/coin.svg"));
  ASSERT_NE(ahead.Find("DailyQuests.json"), nullptr);
  EXPECT_EQ(*ahead.Find("DailyQuests.json"), ReadFile(ShippedResourceFolder() + "/DailyQuests.json"));
  for (const char* name : {"Art/none.svg", "Art", "coin.svg", "Sounds/coin.json", "Levels/00001_Level.json",
                           "Art/coin.svg/", "/DailyQuests.json"})
    EXPECT_EQ(ahead.Find(name), nullptr) << name;
}

}  // namespace
}  // namespace tandrel
