/*
 * Wraps a list progress callback that may take two, three or four arguments. The constructor picks
 * the slot from the callable's signature at compile time, so callers of operator() can pass the
 * full report without knowing the form. An empty object ignores reports.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

namespace launcher {

// Progress of a list: (index, percent), (index, percent, speed) or
// (count of paths, index, percent, speed).
class ListProgress {
 public:
  using Two = std::function<void(int index, int percent)>;
  using Three = std::function<void(int index, int percent, const std::string& speed)>;
  using Four = std::function<void(int count, int index, int percent, const std::string& speed)>;

  ListProgress() = default;
  ListProgress(std::nullptr_t) {}
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, ListProgress>>>
  ListProgress(F fn) {
    // The longest form is tested first. A report of (7, 2, 40, "25kb/s") reaches a three-argument
    // callback as (2, 40, "25kb/s") and a two-argument one as (2, 40).
    if constexpr (std::is_invocable_v<F, int, int, int, const std::string&>)
      m_four = std::move(fn);
    else if constexpr (std::is_invocable_v<F, int, int, const std::string&>)
      m_three = std::move(fn);
    else
      m_two = std::move(fn);
  }

  explicit operator bool() const { return m_two || m_three || m_four; }
  void operator()(int count, int index, int percent, const std::string& speed) const;

 private:
  Two m_two;
  Three m_three;
  Four m_four;
};

}  // namespace launcher
