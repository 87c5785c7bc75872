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

  // The stored rows of a ranking type, by rank; empty before any reply.
  static const std::vector<RankInfo>& getRankList(int type);
  // Replaces the stored rows of a type.
  static void setRankList(int type, std::vector<RankInfo> list);
};

}  // namespace commerce
