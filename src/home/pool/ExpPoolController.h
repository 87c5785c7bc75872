#pragma once

#include <cstdint>

#include "core/mvc/registry/SubController.h"
#include "home/pool/ExpPoolData.h"

namespace home {

// The experience pool's query object: what the pool window draws.
class ExpPoolController : public core::SubControllerWithOwnData<ExpPoolData> {
 public:
  struct ExpPoolInfo {
    std::int32_t freeFreshCount = 0;
    std::int32_t poolExp = 0;
    std::int64_t storageExpLimit = 0;
    std::int32_t drugLevel = 0;
  };

  ExpPoolInfo getExpPoolInfo() const;
};

}  // namespace home
