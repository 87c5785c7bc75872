/*
 * Turns second counts and time stamps into display text, and delimited text back into seconds.
 * Durations are split by plain arithmetic, while calendar output goes through localTime and so
 * depends on the wall clock in use. That clock is shared static state: setWallClock replaces it
 * for later calls, and without one the machine's clock serves.
 */
#include "core/utils/TimeFormat.h"

#include <cmath>
#include <cstdlib>

#include "core/utils/Lang.h"
#include "core/utils/TimeEnum.h"
#include "platform/core/WallClock.h"

namespace core {

namespace {

// Returns a reference to the pointer itself, so the same function serves for reading and for
// setting it.
const platform::WallClock*& wallClockSlot() {
  static const platform::WallClock* clock = nullptr;
  return clock;
}

const platform::WallClock& wallClock() {
  static const platform::WallClock machine;
  const platform::WallClock* set = wallClockSlot();
  return set ? *set : machine;
}

platform::LocalTime localTime(std::int64_t timestamp) {
  // Time stamps here count seconds, and the wall clock is given them multiplied by 1000.
  return wallClock().toLocal(timestamp * 1000);
}

struct Parts {
  std::int64_t hours = 0;
  std::int64_t minutes = 0;
  std::int64_t seconds = 0;
};

// Zero and negative input give all zeros. Hours are not folded into days: 90061 gives 25 hours, 1
// minute and 1 second.
Parts splitSeconds(std::int64_t s) {
  Parts parts;
  if (s > 0) {
    parts.hours = s / 3600;
    parts.minutes = (s - 3600 * parts.hours) / 60;
    parts.seconds = s - 3600 * parts.hours - 60 * parts.minutes;
  }
  return parts;
}

std::string join(const std::vector<std::string>& parts, const std::string& joiner) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += joiner;
    text += parts[i];
  }
  return text;
}

// A number as the runtime reads text: surrounding blanks allowed, "" is 0, anything else
// that is not a whole decimal number is not a number.
double readNumber(std::string piece) {
  const auto first = piece.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return 0;
  piece = piece.substr(first, piece.find_last_not_of(" \t\r\n") - first + 1);
  char* end = nullptr;
  const double value = std::strtod(piece.c_str(), &end);
  // A piece must be read to its end, so "12a" counts as 0 and not as 12. Infinite values and NaN
  // are turned into 0 too, which keeps them out of the integer casts in strToSec.
  if (end != piece.c_str() + piece.size() || !std::isfinite(value)) return 0;
  return value;
}

}  // namespace

// Null brings back the machine's clock. The clock is not owned and must outlive its use here.
void TimeFormat::setWallClock(const platform::WallClock* clock) { wallClockSlot() = clock; }

std::string TimeFormat::hoursFormat(std::int64_t n) {
  return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

// Hours may pass 24: 90000 gives "25:00:00".
std::string TimeFormat::timeFormat1(std::uint32_t seconds) {
  const std::int64_t s = seconds;
  const std::int64_t h = s / 3600;
  const std::int64_t m = s / 60 - 60 * h;
  return hoursFormat(h) + ":" + hoursFormat(m) + ":" + hoursFormat(s % 60);
}

std::string TimeFormat::timeFormat0(std::uint32_t seconds, bool showSeconds) {
  const std::int64_t s = seconds;
  const std::int64_t d = s / 86400;
  const std::int64_t h = s / 3600 - 24 * d;
  // Whole days and hours are taken off in minutes: 90061 seconds are 1501 minutes, less 1440 and
  // 60, which leaves 1.
  const std::int64_t m = s / 60 - 1440 * d - 60 * h;
  std::string text;
  if (d > 0) text += std::to_string(d) + "天";
  text += std::to_string(h) + "小时";
  text += std::to_string(m) + "分";
  // Seconds appear only below one day; hours and minutes are written even when they are 0.
  if (showSeconds && d == 0) text += std::to_string(s % 60) + "秒";
  return text;
}

std::string TimeFormat::mainTime(std::int64_t seconds, const std::string& joiner, bool showHours,
                                 bool showMinutes, bool showSeconds) {
  const Parts p = splitSeconds(seconds);
  // From 24 hours on a word replaces the digits, whatever parts were asked for. The largest limit
  // is tested first, since 72 hours would pass the lower tests as well.
  if (p.hours >= 72) return TimeEnum::ThreeDaysLater;
  if (p.hours >= 48) return TimeEnum::Acquired;
  if (p.hours >= 24) return TimeEnum::Tomorrow;
  std::vector<std::string> parts;
  if (showHours) parts.push_back(hoursFormat(p.hours));
  if (showMinutes) parts.push_back(hoursFormat(p.minutes));
  if (showSeconds) parts.push_back(hoursFormat(p.seconds));
  return join(parts, joiner);
}

// Returns the parts separately, so the joiner goes unused. Unlike mainTime it has no words for
// long spans: 90000 gives 25 hours.
std::vector<std::string> TimeFormat::mainTime2(std::int64_t seconds, const std::string&,
                                               bool twoDigits, bool showHours, bool showMinutes,
                                               bool showSeconds) {
  const Parts p = splitSeconds(seconds);
  const auto write = [twoDigits](std::int64_t n) {
    return twoDigits ? hoursFormat(n) : std::to_string(n);
  };
  std::vector<std::string> parts;
  if (showHours) parts.push_back(write(p.hours));
  if (showMinutes) parts.push_back(write(p.minutes));
  if (showSeconds) parts.push_back(write(p.seconds));
  return parts;
}

std::string TimeFormat::mainTimerDate(std::int64_t timestamp, bool showYear, bool showMonth,
                                      bool showDay, bool showHour, bool showMinute, bool showSecond,
                                      const std::string& joiner) {
  const platform::LocalTime t = localTime(timestamp);
  struct Field {
    bool shown;
    std::string text;
    const char* word;
  };
  const Field fields[] = {
      {showYear, std::to_string(t.year), TimeEnum::Year},
      {showMonth, hoursFormat(t.month), TimeEnum::Month},
      {showDay, hoursFormat(t.day), TimeEnum::Date},
      {showHour, hoursFormat(t.hours), TimeEnum::Hour},
      {showMinute, hoursFormat(t.minutes), TimeEnum::Minute},
      {showSecond, hoursFormat(t.seconds), TimeEnum::Second},
  };
  std::vector<std::string> parts;
  for (const Field& field : fields) {
    // The unit words stand in for a joiner: year 2024 and month 3 give "2024年03月" with an empty
    // joiner and "2024-03" with "-".
    if (field.shown) parts.push_back(joiner.empty() ? field.text + field.word : field.text);
  }
  return join(parts, joiner);
}

std::string TimeFormat::timerInfo(double from, double to, const std::string& nowText) {
  // The word "Current" is a key for the Chinese text; other texts are returned as they come.
  const std::string now = nowText == "Current" ? TimeEnum::Current : nowText;
  // A stamp later than the time it is measured at is an age of zero.
  double difference = std::trunc(to - from);
  // NaN and infinite differences count as zero as well, which leads to the text for now.
  if (!std::isfinite(difference) || difference < 0) difference = 0;
  const double days = std::floor(difference / 86400);
  const double hours = std::floor(difference / 3600);
  const double minutes = std::floor(difference / 60);
  // The tests run from the longest age to the shortest, so each relies on the ones before it
  // having failed. An age of 5400 seconds gives 1 hour, 1800 the half-hour text, 120 gives 2
  // minutes, and 59 the text for now.
  if (days >= 7) return TimeEnum::OutOfSeven;
  if (days >= 2) return Lang::sprintf(TimeEnum::DaysAgo, days);
  if (days >= 1) return TimeEnum::Yesterday;
  if (hours >= 1) return Lang::sprintf(TimeEnum::HoursAgo, hours);
  if (minutes >= 30) return TimeEnum::HalfHourAgo;
  if (minutes == 0) return now;
  return Lang::sprintf(TimeEnum::MinutesAgo, minutes);
}

TimeFormat::Diff TimeFormat::diffTimerInfo(std::int64_t first, std::int64_t second) {
  const platform::LocalTime a = localTime(first);
  const platform::LocalTime b = localTime(second);
  // Each field is subtracted by itself without borrowing, so the results can be negative: from
  // 23:50 to 00:10 on the next day gives 1 day, -23 hours and -40 minutes.
  return Diff{b.day - a.day, b.hours - a.hours, b.minutes - a.minutes};
}

// Pieces count from the left as hours, minutes and seconds: with ":" as delimiter, "1:30:15" gives
// 5415 and "1:30" gives 5400. Anything after a third delimiter is ignored.
std::int64_t TimeFormat::strToSec(const std::string& text, const std::string& delimiter) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (pieces.size() < 3) {
    // An empty delimiter would match at once and cut off only empty pieces, so the whole text is
    // taken as hours instead.
    const auto at = delimiter.empty() ? std::string::npos : text.find(delimiter, start);
    pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + delimiter.size();
  }
  // Missing pieces become "", which readNumber reads as 0.
  pieces.resize(3);
  // The product is truncated, not the number read, so "1.5" hours gives 5400.
  return static_cast<std::int64_t>(std::trunc(readNumber(pieces[0]) * 3600)) +
         static_cast<std::int64_t>(std::trunc(readNumber(pieces[1]) * 60)) +
         static_cast<std::int64_t>(std::trunc(readNumber(pieces[2])));
}

}  // namespace core
