#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/declarations.h"

namespace commerce {

// One row of a ranking, its place counted from 1; the class keeps one list of rows per
// ranking kind for the run (the lists live in the run's context).
struct RankInfo {
  // Rows in every ranking reply, and the bytes of one: GUID, place, previous place, name,
  // sex, VIP level, profession, level, value.
  static constexpr std::size_t MAX_NUM = 50;
  static constexpr std::size_t ROW_SIZE = 20 + 4 + 4 + 32 + 1 + 4 + 1 + 4 + 4;

  std::string guid;  // a player's, or a family's for a family row
  int rank = 0;
  int lastRank = 0;  // kept, not shown
  std::string name;
  int sex = 0;
  int vipLevel = 0;  // kept, not shown
  int profession = 0;
  int level = 0;
  std::uint32_t value = 0;  // what the ranking counts: experience, silver, layer, family exp
  bool bFamily = false;

  // The row is the own player's, or the own family's.
  bool isself() const;
  bool isselfFamily() const;

  // The list of a kind: made empty on first use, the same object for the run after.
  static std::vector<RankInfo>& getRankList(int kind);
  // Empties the list of a kind that has one.
  static void ClearRankList(int kind);
  // Refills the list of a kind with these rows, sorted by compareFunction.
  static void setRankList(int kind, std::vector<RankInfo> rows);
  // 1 when a's place is greater, -1 when smaller, 0 when equal.
  static int compareFunction(const RankInfo& a, const RankInfo& b);
  // The own player's first row in the kind's list, or null.
  static const RankInfo* self(int kind);
  // The own family's first row in the family list, or null.
  static const RankInfo* selfFamily();
  // Reply 1013 from its position: the requester's GUID (unused), the kind, then MAX_NUM rows;
  // rows without a player are left out. A body short of all rows changes nothing.
  static void RankDetail(platform::ByteArray& body);
};

}  // namespace commerce
