#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/declarations.h"

namespace core {

// Counts of seconds and server time stamps (seconds since 1970 UTC) as window texts. Dates
// are local to the wall clock set here, the machine's own until told otherwise.
class TimeFormat {
 public:
  struct Diff {
    int date = 0;
    int hours = 0;
    int minutes = 0;
  };

  // The clock whose time zone dates are shown in; it must outlive its use. Null restores the
  // machine's own.
  static void setWallClock(const platform::WallClock* clock);

  // Two digits below 10 ("05"), plain decimal otherwise.
  static std::string hoursFormat(std::int64_t n);
  // "hh:mm:ss", hours not wrapped at 24.
  static std::string timeFormat1(std::uint32_t seconds);
  // "1天2小时3分", seconds ("4秒") only when asked for and under a day.
  static std::string timeFormat0(std::uint32_t seconds, bool showSeconds = false);
  // Two-digit parts joined by `joiner`, or a day word from 24 hours on.
  static std::string mainTime(std::int64_t seconds, const std::string& joiner,
                              bool showHours = true, bool showMinutes = true,
                              bool showSeconds = true);
  static std::vector<std::string> mainTime2(std::int64_t seconds, const std::string& joiner,
                                            bool twoDigits = false, bool showHours = true,
                                            bool showMinutes = true, bool showSeconds = true);
  static std::string mainTimerDate(std::int64_t timestamp, bool showYear = true,
                                   bool showMonth = true, bool showDay = true, bool showHour = true,
                                   bool showMinute = true, bool showSecond = true,
                                   const std::string& joiner = "");
  // How long ago `from` was at `to`; `nowText` "Current" stands for "当前".
  static std::string timerInfo(double from, double to, const std::string& nowText = "Current");
  // Local day of month, hour and minute of `second` minus those of `first`, field by field.
  static Diff diffTimerInfo(std::int64_t first, std::int64_t second);
  // "h,m,s" (fractions allowed) as seconds; missing or non-numeric pieces count 0.
  static std::int64_t strToSec(const std::string& text, const std::string& delimiter = ",");
};

}  // namespace core
