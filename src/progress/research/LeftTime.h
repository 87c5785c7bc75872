#pragma once

#include <cstdint>
#include <functional>

namespace progress {

// The seconds left of a running upgrade against the client clock: setting keeps the value and
// the whole second it was set at; reading takes off the time gone since, never below 0.
// Nothing counts down in the background.
class LeftTime {
 public:
  // The client clock in seconds, with its fraction.
  using Clock = std::function<double()>;

  explicit LeftTime(Clock clock) : m_clock(std::move(clock)) {}

  // A value of 2^31 or more counts as none left.
  void set(std::uint32_t seconds);
  int get() const;
  std::int64_t startTime() const { return m_startTime; }

 private:
  Clock m_clock;
  std::int64_t m_value = 0;
  std::int64_t m_startTime = 0;
};

// Whole minutes of the seconds, rounded up, as the speed-up texts count them.
inline int minutesUp(int seconds) { return (seconds + 59) / 60; }

}  // namespace progress
