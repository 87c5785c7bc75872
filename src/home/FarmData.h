#pragma once

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace home {

// The farm's model; the farm window reads the pushes it takes whole.
class FarmData : public core::SubData {
 public:
  void updateFarmInfo(platform::ByteArray&) {}
  void updateMsg(platform::ByteArray&) {}
};

}  // namespace home
