/*
 * Reads the system clock and splits epoch milliseconds into calendar fields. Local time comes from
 * shifting the instant by the zone offset and splitting the result as if it were UTC, so a
 * subclass that overrides utcOffsetMinutes changes toLocal as well.
 */
#include "platform/core/WallClock.h"

#include <chrono>
#include <ctime>

namespace platform {

std::int64_t WallClock::nowMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int WallClock::utcOffsetMinutes(std::int64_t epochMs) const {
  std::time_t seconds = static_cast<std::time_t>(epochMs / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  return static_cast<int>(local.tm_gmtoff / 60);
}

LocalTime WallClock::toLocal(std::int64_t epochMs) const {
  return toUtc(epochMs + static_cast<std::int64_t>(utcOffsetMinutes(epochMs)) * 60000);
}

LocalTime WallClock::toUtc(std::int64_t epochMs) {
  using namespace std::chrono;
  const sys_time<milliseconds> instant{milliseconds{epochMs}};
  // floor rounds toward the past, so an instant before 1970 still gets a time of day that is not
  // negative: -1 ms gives 1969-12-31 23:59:59.999.
  const auto day = floor<days>(instant);
  const year_month_day ymd{day};
  const hh_mm_ss<milliseconds> time{instant - day};
  return LocalTime{static_cast<int>(ymd.year()),
                   static_cast<int>(static_cast<unsigned>(ymd.month())),
                   static_cast<int>(static_cast<unsigned>(ymd.day())),
                   static_cast<int>(time.hours().count()),
                   static_cast<int>(time.minutes().count()),
                   static_cast<int>(time.seconds().count()),
                   static_cast<int>(time.subseconds().count()),
                   static_cast<int>(weekday{day}.c_encoding())};
}

}  // namespace platform
