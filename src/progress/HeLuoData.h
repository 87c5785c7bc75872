#pragma once

#include <cstdint>

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace progress {

// The goal chain's model: which goal is current and whether it can be completed.
class HeLuoData : public core::SubData {
 public:
  // A goal's statuses (3: not open yet) and the colours of its text.
  static constexpr int STATUS_UN_COMPLATE = 0;
  static constexpr int STATUS_CAN_COMPLATE = 1;
  static constexpr int STATUS_COMPLATE = 2;
  static constexpr std::uint32_t COLOR_UN_COMPLATE = 0xC1662D;
  static constexpr std::uint32_t COLOR_CAN_COMPLATE = 0x82CC81;
  static constexpr std::uint32_t COLOR_COMPLATE = 0x00CC00;

  // Every goal of the run's chain is claimed.
  static bool complateAll();

  // From the body's position: a count (not used), the current goal index (-1: every goal is
  // done) and the state (1: the current goal can be completed). A short body changes nothing.
  void updateHeLuo(platform::ByteArray& body);

  std::int32_t currentIndex = 0;
  bool allDone = false;
  bool canComplete = false;
};

}  // namespace progress
