#pragma once

#include <cstdint>

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace progress {

// The goal chain's model: which goal is current and whether it can be completed.
class HeLuoData : public core::SubData {
 public:
  // From the body's position: a count (not used), the current goal index (-1: every goal is
  // done) and the state (1: the current goal can be completed). A short body changes nothing.
  void updateHeLuo(platform::ByteArray& body);

  std::int32_t currentIndex = 0;
  bool allDone = false;
  bool canComplete = false;
};

}  // namespace progress
