#pragma once

#include <cstddef>

#include "platform/core/declarations.h"

namespace commerce {

// The rankings' reader: reply 1013 replaces the stored list of its type (RankInfo).
class RankData {
 public:
  static constexpr int EM_TYPE_RANK_PATA = 2;  // the tower, by best layer
  static constexpr int EM_TYPE_RANK_FAMILY = 3;  // the families, filled by the family list
  // Rows in every reply, and the bytes of one: GUID, rank, last rank, name, sex, VIP level,
  // profession, level, value.
  static constexpr std::size_t ROWS = 50;
  static constexpr std::size_t ROW_SIZE = 20 + 4 + 4 + 32 + 1 + 4 + 1 + 4 + 4;

  // The requester's GUID and the type, then the rows; rows without a player (GUID_INVALID or
  // "0") are left out, the rest sorted by rank. A body shorter than all rows changes nothing.
  static void updateRankDetail(platform::ByteArray& body);
};

}  // namespace commerce
