/*
 * Computes remaining seconds on demand from a stored value and its start second.
 */
#include "progress/research/LeftTime.h"

#include <algorithm>
#include <cmath>

namespace progress {

void LeftTime::set(std::uint32_t seconds) {
  m_value = seconds >= 0x80000000U ? 0 : seconds;
  m_startTime = static_cast<std::int64_t>(std::floor(m_clock()));
}

// Set to 90 at clock 1000.7, the start is 1000; at 1010.2 the remainder 79.8 reads as 79.
int LeftTime::get() const {
  const double left = static_cast<double>(m_value) - (m_clock() - static_cast<double>(m_startTime));
  return static_cast<int>(std::max(0.0, std::trunc(left)));
}

}  // namespace progress
