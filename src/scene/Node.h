#pragma once

#include <cstdint>
#include <vector>

namespace scene {

// A span of the path finder: a maximal run of walkable cells of one grid row.
struct Node {
  int minX = 0;
  int maxX = 0;
  int Y = 0;
  int id = 0;  // span number, counted from the top row, within a row from the left
  // The linked spans of the rows above and below, in ascending span number.
  std::vector<int> canto;
  // The stamp of the last search that reached the span and its level in that search.
  std::uint64_t time = 0;
  int lv = 0;
};

}  // namespace scene
