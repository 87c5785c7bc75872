#pragma once

#include <cstdint>

namespace platform {

// A calendar time in one time zone.
struct LocalTime {
  int year;
  int month;  // 1-12
  int day;    // 1-31
  int hours;
  int minutes;
  int seconds;
  int milliseconds;
  int weekday;  // 0 = Sunday
};

// Wall-clock time (dates), kept apart from the monotonic loop clock so tests can fix it.
class WallClock {
 public:
  virtual ~WallClock() = default;
  // Milliseconds since 1970-01-01 UTC.
  virtual std::int64_t nowMs() const;
  // Offset of the local time zone from UTC at the given instant, in minutes.
  virtual int utcOffsetMinutes(std::int64_t epochMs) const;

  LocalTime toLocal(std::int64_t epochMs) const;
  static LocalTime toUtc(std::int64_t epochMs);
};

// A wall clock that stands still until told otherwise.
class FixedWallClock : public WallClock {
 public:
  explicit FixedWallClock(std::int64_t nowMs, int utcOffsetMinutes = 0)
      : m_now(nowMs), m_offset(utcOffsetMinutes) {}
  std::int64_t nowMs() const override { return m_now; }
  int utcOffsetMinutes(std::int64_t) const override { return m_offset; }
  void set(std::int64_t nowMs) { m_now = nowMs; }
  void advance(std::int64_t ms) { m_now += ms; }

 private:
  std::int64_t m_now;
  int m_offset;
};

}  // namespace platform
