#pragma once

#include <string>

namespace commerce {

// The rankings of the game configuration (section `Ranks`, rows `Rank` by `id`, the ranking
// kind): when each list is updated.
class RankType {
 public:
  // A ranking's row, its attributes as text; all empty for a kind without a row.
  struct Rank {
    std::string id;
    std::string time;
  };

  static void init();
  // The kind's row, read on its first request and the same record for the run after.
  static const Rank& getRankType(int kind);
};

}  // namespace commerce
