#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace commerce {

// One row of a ranking, its rank counted from 1.
struct RankInfo {
  std::string guid;
  int rank = 0;
  int lastRank = 0;
  std::string name;
  int sex = 0;
  int vipLevel = 0;
  int profession = 0;
  int level = 0;
  std::uint32_t value = 0;  // what the ranking counts (the best layer for the tower)
  bool family = false;      // a row of a family, not of a player

  // The stored rows of a ranking type, by rank; made empty on first use.
  static std::vector<RankInfo>& getRankList(int type);
  // Replaces the stored rows of a type.
  static void setRankList(int type, std::vector<RankInfo> list);
  // Empties the rows of a type that has a list.
  static void ClearRankList(int type);
  // By rank ascending: below 0 when a goes first, 0 for equal ranks.
  static int compareFunction(const RankInfo& a, const RankInfo& b);
};

}  // namespace commerce
