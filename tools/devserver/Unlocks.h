#pragma once

#include <vector>

namespace devserver {

// The function unlocks the server pushes (1000) as a role's level passes their level; the
// same rows as the FunctionOpens of the stand-in game configuration
// (assets/dev/library.movie/config.xml).
struct Unlock {
  int id;
  int level;
};

const std::vector<Unlock>& unlocks();
// The ids of the unlocks whose level lies above `from` and at most `to`, in table order.
std::vector<int> unlocksBetween(int from, int to);

}  // namespace devserver
