/*
 * Checks the text forms of durations, countdowns, ages and dates, mostly at the values where one
 * form gives way to the next. The date tests put a fixed clock in place, so their results do not
 * depend on the time zone of the machine.
 */
#include <gtest/gtest.h>

#include "core/utils/TimeFormat.h"
#include "platform/core/WallClock.h"

namespace core {
namespace {

TEST(TimeFormatTest, TwoDigitParts) {
  EXPECT_EQ(TimeFormat::hoursFormat(5), "05");
  EXPECT_EQ(TimeFormat::hoursFormat(12), "12");
  EXPECT_EQ(TimeFormat::hoursFormat(100), "100");
  EXPECT_EQ(TimeFormat::timeFormat1(3725), "01:02:05");
  EXPECT_EQ(TimeFormat::timeFormat1(0), "00:00:00");
  // Hours are not carried into days: 360000 / 3600 = 100, and the field simply grows wider.
  EXPECT_EQ(TimeFormat::timeFormat1(360000), "100:00:00");
}

TEST(TimeFormatTest, DurationsWithWords) {
  EXPECT_EQ(TimeFormat::timeFormat0(330, true), "0小时5分30秒");
  // 90061 is 86400 + 3600 + 60 + 1. Once there is a day the seconds are dropped, even though the
  // flag asks for them.
  EXPECT_EQ(TimeFormat::timeFormat0(90061, true), "1天1小时1分");
  EXPECT_EQ(TimeFormat::timeFormat0(0, true), "0小时0分0秒");
  EXPECT_EQ(TimeFormat::timeFormat0(86400, true), "1天0小时0分");
  EXPECT_EQ(TimeFormat::timeFormat0(330), "0小时5分");
}

// Below 86400 the result is a clock, with negative values shown as zero. From there each further
// day has its own word, and the flags no longer matter. mainTime2 has no day words, so 90000
// seconds stay 25 hours.
TEST(TimeFormatTest, CountdownsWithDayWords) {
  EXPECT_EQ(TimeFormat::mainTime(3725, ":"), "01:02:05");
  EXPECT_EQ(TimeFormat::mainTime(3725, ":", false), "02:05");
  EXPECT_EQ(TimeFormat::mainTime(86399, ":"), "23:59:59");
  EXPECT_EQ(TimeFormat::mainTime(0, ":"), "00:00:00");
  EXPECT_EQ(TimeFormat::mainTime(-5, ":"), "00:00:00");
  EXPECT_EQ(TimeFormat::mainTime(86400, ":"), "明天");
  EXPECT_EQ(TimeFormat::mainTime(172799, ":"), "明天");
  EXPECT_EQ(TimeFormat::mainTime(172800, ":"), "后天");
  EXPECT_EQ(TimeFormat::mainTime(259200, ":"), "三天后");
  EXPECT_EQ(TimeFormat::mainTime(259200, ":", false, false, false), "三天后");
  EXPECT_EQ(TimeFormat::mainTime(125, "", false), "0205");

  EXPECT_EQ(TimeFormat::mainTime2(125, ":", false, false), (std::vector<std::string>{"2", "5"}));
  EXPECT_EQ(TimeFormat::mainTime2(90000, ":", true), (std::vector<std::string>{"25", "00", "00"}));
}

// Each pair of neighbouring cases sits on both sides of a limit; 1799 is still 29 minutes, 1800
// already half an hour.
TEST(TimeFormatTest, AgesFromTheDifference) {
  const struct {
    double to;
    const char* text;
  } cases[] = {
      {59, "当前"},       {60, "1分钟前"},   {1799, "29分钟前"},  {1800, "半小时前"},
      {3599, "半小时前"}, {3600, "1小时前"}, {86399, "23小时前"}, {86400, "昨天"},
      {172799, "昨天"},   {172800, "2天前"}, {604799, "6天前"},   {604800, "超过7天"},
      {59.9, "当前"},
  };
  for (const auto& c : cases) EXPECT_EQ(TimeFormat::timerInfo(0, c.to), c.text) << c.to;
  EXPECT_EQ(TimeFormat::timerInfo(0, 30, "刚刚"), "刚刚");
  // A stamp later than the time, as before the first clock push, is no age at all.
  EXPECT_EQ(TimeFormat::timerInfo(1700000000, 0), "当前");
  EXPECT_EQ(TimeFormat::timerInfo(100, 40, "刚刚"), "刚刚");
  // 5e9 does not fit in 32 bits, so the difference must not be narrowed to an int.
  EXPECT_EQ(TimeFormat::timerInfo(0, 5e9), "超过7天");
}

// Fields are hours, minutes and seconds: "1,30,0" is 3600 + 1800 = 5400. A field that is no number
// counts as 0, a fourth is ignored, and 0.0001 hours is 0.36 seconds, which gives 0.
TEST(TimeFormatTest, SecondsFromText) {
  EXPECT_EQ(TimeFormat::strToSec("1,30,0"), 5400);
  EXPECT_EQ(TimeFormat::strToSec("2"), 7200);
  EXPECT_EQ(TimeFormat::strToSec("0,0.5,0"), 30);
  EXPECT_EQ(TimeFormat::strToSec("abc"), 0);
  EXPECT_EQ(TimeFormat::strToSec(""), 0);
  EXPECT_EQ(TimeFormat::strToSec("0,x,5,9"), 5);
  EXPECT_EQ(TimeFormat::strToSec("1:1:1", ":"), 3661);
  EXPECT_EQ(TimeFormat::strToSec("0.0001"), 0);
}

class TimeFormatDateTest : public ::testing::Test {
 protected:
  void SetUp() override { TimeFormat::setWallClock(&clock); }
  // TimeFormat holds a pointer to the clock member, so it must let go before the fixture is
  // destroyed.
  void TearDown() override { TimeFormat::setWallClock(nullptr); }

  // UTC+8; the stamps below are 2013-05-07 14:05:09 there.
  platform::FixedWallClock clock{0, 8 * 60};
  static constexpr std::int64_t kStamp = 1367906709;
};

TEST_F(TimeFormatDateTest, LocalDates) {
  EXPECT_EQ(TimeFormat::mainTimerDate(kStamp), "2013年05月07日 14时05分09秒");
  EXPECT_EQ(TimeFormat::mainTimerDate(kStamp, true, true, true, true, true, true, "-"),
            "2013-05-07-14-05-09");
  EXPECT_EQ(TimeFormat::mainTimerDate(kStamp, false, false, false, true, true, false, ":"),
            "14:05");
  // The space after the day stays even when no time follows.
  EXPECT_EQ(TimeFormat::mainTimerDate(kStamp, false, true, true, false, false, false), "05月07日 ");
}

TEST_F(TimeFormatDateTest, DifferencesFieldByFieldWithoutCarry) {
  // 2013-05-08 15:00:09 local.
  const auto diff = TimeFormat::diffTimerInfo(kStamp, kStamp + 86400 + 55 * 60);
  // Each field is subtracted by itself: 8 - 7 days, 15 - 14 hours, 0 - 5 minutes. The real gap of
  // one day and 55 minutes is the sum of the three.
  EXPECT_EQ(diff.date, 1);
  EXPECT_EQ(diff.hours, 1);
  EXPECT_EQ(diff.minutes, -5);
}

}  // namespace
}  // namespace core
