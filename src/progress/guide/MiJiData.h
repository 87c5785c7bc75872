#pragma once

#include <array>
#include <vector>

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"
#include "progress/guide/MiJiInfo.h"

namespace progress {

// The daily guide's model: every catalogue entry with its open state and today's counts, six
// entries counted by the server's reply 1006, money drawing, the market and the prayer wheel
// from local state.
class MiJiData : public core::SubData {
 public:
  static constexpr int OPEN_CONDITION_LEVEL = 0;
  static constexpr int OPEN_CONDITION_FAMILY_LEVEL = 1;
  // The positions of the count reply.
  static constexpr int m_BuyAPTimes = 0;
  static constexpr int m_BuyAPMaxTimes = 1;
  static constexpr int m_FreshExpPoolTimes = 2;
  static constexpr int m_FreshExpPoolMaxTimes = 3;
  static constexpr int m_PaTaTimes = 4;
  static constexpr int m_PaTaMaxTimes = 5;
  static constexpr int m_QuJingTimes = 6;
  static constexpr int m_QuJingMaxTimes = 7;
  static constexpr int m_ArenaChallengeTimes = 8;
  static constexpr int m_ArenaChallengeMaxTimes = 9;
  static constexpr int m_BuyChessActionTimes = 10;
  static constexpr int m_BuyChessActionMaxTimes = 11;
  static constexpr int NUM_PARAM_COUNT = 12;

  // A count position's entry and whether it holds the allowance or the used count.
  struct TableID {
    int tableId;
    bool isMax;
  };
  static const std::array<TableID, NUM_PARAM_COUNT>& MenuToTableID();

  // Every entry in catalogue order, built on first use.
  std::vector<MiJiInfo>& allMiJiArray();
  // The entries of a category, in catalogue order, each with its local count refreshed.
  std::vector<MiJiInfo*> getMiJiListByType(int type);
  MiJiInfo* getMiJiByTableId(int tableId);
  // Reply 1006: twelve ints stored by MenuToTableID; a short body changes nothing.
  bool updateNumByServer(platform::ByteArray& body);

 private:
  void refreshLocalNum(MiJiInfo& entry);

  std::vector<MiJiInfo> m_entries;
  bool m_built = false;
};

}  // namespace progress
