#pragma once

#include <cstdint>
#include <vector>

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"
#include "progress/HeLuoInfo.h"

namespace progress {

// The goal chain's model: one record per goal of the configuration, the current goal and
// whether the whole chain is claimed. Its state changes only through the server's -1048 pushes.
class HeLuoData : public core::SubData {
 public:
  // A goal's statuses and the colours of its text.
  static constexpr int STATUS_UN_COMPLATE = 0;
  static constexpr int STATUS_CAN_COMPLATE = 1;
  static constexpr int STATUS_COMPLATE = 2;
  static constexpr int STATUS_UN_OPEN = 3;
  static constexpr std::uint32_t COLOR_UN_COMPLATE = 0xC1662D;
  static constexpr std::uint32_t COLOR_CAN_COMPLATE = 0x82CC81;
  static constexpr std::uint32_t COLOR_COMPLATE = 0x00CC00;
  // The player level from which the HUD shows the chain.
  static constexpr int OPEN_LEVEL = 3;

  // Every goal of the run's chain is claimed.
  static bool complateAll();

  // From the body's position: the count of the ints that follow, the current goal index (-1:
  // every goal is claimed) and the state (1: the current goal can be claimed). A body shorter
  // than its count, or than the index and the state, changes nothing and gives false.
  bool updateHeLuo(platform::ByteArray& body);

  // The goals in id order, built from the configuration on the first use after it is read.
  const std::vector<HeLuoInfo>& list();
  // The goal at the current index; an empty record when the chain has none.
  HeLuoInfo currHeLuo();

  // Set by the NPC dialog once quest 3 is handed in; the HUD shows the chain on reaching its
  // opening level only then.
  bool canShow = false;
  std::int32_t currentIndex = 0;

 private:
  // Sets the current index and every goal's status from the last push.
  void applyPush();

  std::vector<HeLuoInfo> m_list;
  bool m_pushed = false;
  std::int32_t m_pushedIndex = 0;
  std::int32_t m_pushedState = 0;
};

}  // namespace progress
