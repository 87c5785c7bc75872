#pragma once

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace commerce {

// The rankings' model: reply 1013 refills the stored list of its kind (RankInfo).
class RankData : public core::SubData {
 public:
  // The ranking kinds.
  static constexpr int EM_TYPE_RANK_LEVEL = 0;
  static constexpr int EM_TYPE_RANK_MONEY = 1;
  static constexpr int EM_TYPE_RANK_PATA = 2;    // the tower, by best layer
  static constexpr int EM_TYPE_RANK_FAMILY = 3;  // filled by the family list
  static constexpr int EM_TYPE_RANK_SPORT = 4;   // nothing fills it
  static constexpr int EM_TYPE_RANK_NUM = 5;

  // Reply 1013 (raw), read from its start.
  void RankDetail(platform::ByteArray& body);
};

}  // namespace commerce
