#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace scene {

// The links of one span: its stretch of the span graph's single array of links.
struct SpanLinks {
  using value_type = int;
  using const_iterator = const int*;
  using iterator = const int*;

  const int* first = nullptr;
  const int* last = nullptr;

  const int* begin() const { return first; }
  const int* end() const { return last; }
  std::size_t size() const { return std::size_t(last - first); }
  bool empty() const { return first == last; }
  int operator[](std::size_t i) const { return first[i]; }
  friend bool operator==(const SpanLinks& links, const std::vector<int>& ids) {
    return std::equal(links.begin(), links.end(), ids.begin(), ids.end());
  }
};

// A span of the path finder: a maximal run of walkable cells of one grid row.
struct Node {
  int minX = 0;
  int maxX = 0;
  int Y = 0;
  int id = 0;  // span number, counted from the top row, within a row from the left
  // The linked spans of the rows above and below, in ascending span number.
  SpanLinks canto;
  // The stamp of the last search that reached the span and its level in that search.
  std::uint64_t time = 0;
  int lv = 0;
};

}  // namespace scene
