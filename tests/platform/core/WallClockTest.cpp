/*
 * Checks the conversion of milliseconds since the Unix epoch into calendar fields, in UTC and with
 * a fixed offset in minutes, on a clock installed in a loop.
 */
#include "platform/core/WallClock.h"

#include <gtest/gtest.h>

#include "platform/core/Loop.h"

TEST(WallClockTest, FixedClockConvertsToLocalTime) {
  platform::Loop loop(platform::Loop::Clock::Manual);
  // 2026-12-27 16:38:35.250 UTC, shown in UTC+8.
  loop.setWallClock(std::make_unique<platform::FixedWallClock>(1798389515250LL, 480));
  EXPECT_EQ(loop.wallClock().nowMs(), 1798389515250LL);
  const auto t = loop.wallClock().toLocal(loop.wallClock().nowMs());
  EXPECT_EQ(t.year, 2026);
  EXPECT_EQ(t.month, 12);
  // 480 minutes turn 16:38 on the 27th into 00:38 on the 28th, a Monday, hence weekday 1.
  EXPECT_EQ(t.day, 28);
  EXPECT_EQ(t.hours, 0);
  EXPECT_EQ(t.minutes, 38);
  EXPECT_EQ(t.seconds, 35);
  EXPECT_EQ(t.milliseconds, 250);
  EXPECT_EQ(t.weekday, 1);
}

TEST(WallClockTest, UtcBeforeEpoch) {
  // One millisecond before the epoch has to round down into the previous day, not towards zero.
  const auto t = platform::WallClock::toUtc(-1);
  EXPECT_EQ(t.year, 1969);
  EXPECT_EQ(t.month, 12);
  EXPECT_EQ(t.day, 31);
  EXPECT_EQ(t.hours, 23);
  EXPECT_EQ(t.milliseconds, 999);
}
