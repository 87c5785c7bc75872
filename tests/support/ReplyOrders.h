/*
 * Supplies three repeatable orders in which a test can feed the numbers 1 to n to a list. The
 * reversed and shuffled ones rearrange the ascending one, so for a given n they all hold the same
 * numbers, each once.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <random>
#include <vector>

namespace support {

// The orders a list reply is sent in by the tests of a capped list: a list's numbers 1 to n
// as the server could list them.
struct ReplyOrder {
  const char* name;
  // Called with the length of the list; 0 gives an empty one.
  std::function<std::vector<int>(int n)> numbers;
};

inline std::vector<int> oldestFirst(int n) {
  std::vector<int> numbers(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) numbers[static_cast<std::size_t>(i)] = i + 1;
  return numbers;
}

inline const std::vector<ReplyOrder>& replyOrders() {
  static const std::vector<ReplyOrder> orders{{"oldest first", oldestFirst},
                                              {"reversed",
                                               [](int n) {
                                                 std::vector<int> numbers = oldestFirst(n);
                                                 std::reverse(numbers.begin(), numbers.end());
                                                 return numbers;
                                               }},
                                              {"shuffled", [](int n) {
                                                 std::vector<int> numbers = oldestFirst(n);
                                                 // The generator is made anew with a fixed seed on
                                                 // each call, so the same n gives the same order
                                                 // again and a failing run can be repeated.
                                                 std::shuffle(numbers.begin(), numbers.end(),
                                                              std::mt19937(61));
                                                 return numbers;
                                               }}};
  return orders;
}

}  // namespace support
