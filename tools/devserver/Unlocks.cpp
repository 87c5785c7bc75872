/*
 * Holds a fixed table of unlock ids and levels and picks the rows a level change passes.
 */
#include "devserver/Unlocks.h"

namespace devserver {

const std::vector<Unlock>& unlocks() {
  static const std::vector<Unlock> table{
      {13, 1}, {12, 1}, {38, 1}, {17, 1}, {16, 3}, {1, 5},   {23, 8},  {10, 10}, {6, 12},
      {9, 15}, {35, 16}, {5, 18}, {8, 20}, {21, 20}, {18, 22}, {27, 24}, {25, 25}, {28, 25},
      {26, 30}, {34, 30}, {30, 30},
      {29, 35}, {24, 45}, {33, 46},
  };
  return table;
}

std::vector<int> unlocksBetween(int from, int to) {
  std::vector<int> ids;
  for (const Unlock& unlock : unlocks()) {
    // Excluding from keeps adjoining ranges from repeating an id: 1 to 5 yields 16 and 1.
    if (unlock.level > from && unlock.level <= to) ids.push_back(unlock.id);
  }
  return ids;
}

}  // namespace devserver
