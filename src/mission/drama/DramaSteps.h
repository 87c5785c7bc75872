#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <vector>

namespace mission::drama {

// A pause point or end time that never comes, in milliseconds of the drama clock.
inline constexpr int NEVER = 268435455;

// Orders steps by their time t1, keeping the script order of steps at the same time.
template <class T>
void byTime(std::vector<T>& steps) {
  std::stable_sort(steps.begin(), steps.end(),
                   [](const T& a, const T& b) { return a.t1 < b.t1; });
}

// Takes the steps due at the clock from the front of a list ordered by time.
template <class T>
std::vector<T> takeDue(std::vector<T>& steps, int clock) {
  const auto end = std::find_if(steps.begin(), steps.end(),
                                [clock](const T& step) { return step.t1 > clock; });
  std::vector<T> due(steps.begin(), end);
  steps.erase(steps.begin(), end);
  return due;
}

// A script colour "RRGGBB"; 0 when unreadable.
inline std::uint32_t colourOf(std::string_view hex) {
  std::uint32_t value = 0;
  std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
  return value;
}

}  // namespace mission::drama
