#pragma once

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace commerce {

// The market's model; the market window reads the push it takes whole.
class MarketData : public core::SubData {
 public:
  void updateMarket(platform::ByteArray&) {}
};

}  // namespace commerce
