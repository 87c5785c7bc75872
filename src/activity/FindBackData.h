#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "activity/FindBackItemInfo.h"
#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace activity {

// The missed days the player may buy back, per list: experience and reputation. Both lists
// start empty and are replaced whole by every list push.
class FindBackData : public core::SubData {
 public:
  // --- Kinds (the row's `em`)
  static constexpr int EM_RETRIEVE_NIGHTMARE_EXP = 0;
  static constexpr int EM_RETRIEVE_SIT_EXP = 1;
  static constexpr int EM_RETRIEVE_AP_EXP = 2;
  static constexpr int EM_RETRIEVE_PATA_EXP = 3;
  static constexpr int EM_RETRIEVE_NIGHTMERE_REP = 4;
  static constexpr int EM_RETRIEVE_ARENA_REP = 5;
  static constexpr int EM_RETRIEVE_QUJING_REP = 6;
  static constexpr int EM_RETRIEVE_BURNJOSS_REP = 7;
  static constexpr int EM_RETRIEVE_NUMBER = 8;
  static constexpr std::array<int, 4> EXP_EM_LSIT{0, 1, 2, 3};
  static constexpr std::array<int, 4> REPUTATION_EM_LSIT{4, 5, 6, 7};
  // --- Types
  static constexpr int TYPE_REPUTATION = 0;
  static constexpr int TYPE_EXP = 1;
  // --- Prices: the buttons' percentages and the rates per 100000 units of award
  static constexpr int PERCENT_OF_MONEY = 70;
  static constexpr int PERCENT_OF_GOLD = 100;
  static constexpr std::int64_t COST_RATE_MONEY_FIND_BACK_EXP = 50000;
  static constexpr std::int64_t COST_RATE_MONEY_FIND_BACK_REP = 10000000;
  static constexpr std::int64_t COST_RATE_GOLD_FIND_BACK_EXP = 10;
  static constexpr std::int64_t COST_RATE_GOLD_FIND_BACK_REP = 10000;
  // --- The buy-back's currency flag
  static constexpr int MONEY_FIND_BACK_FLAG = 0;
  static constexpr int GOLD_FIND_BACK_FLAG = 1;

  static int typeOf(int kind);
  // "经验" or "声望".
  static const char* TYPE_NAME(int type);

  // Push 179: eight groups, kinds 0 to 7, each an int32 count and rows of date (uint32),
  // value, award and times. Taken whole, or not at all when a count passes the body. Both
  // lists empty take the strip's button off and close the open window.
  bool updateExpList(platform::ByteArray& body);

  std::vector<FindBackItemInfoPtr> expFindBackList;
  std::vector<FindBackItemInfoPtr> reputationFindBackList;
};

}  // namespace activity
