#pragma once

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace home {

// The experience pool's model; the pool window reads the push it takes whole.
class ExpPoolData : public core::SubData {
 public:
  void updatePool(platform::ByteArray&) {}
};

}  // namespace home
