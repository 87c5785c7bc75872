#pragma once

#include "character/Mod_Home.h"
#include "core/mvc/connection/ReplyReader.h"
#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace commerce {

// The market's model; the market window reads the push it takes whole.
class MarketData : public core::SubData {
 public:
  void updateMarket(platform::ByteArray&) {}
  // The home table's market push.
  static void bindHomeReplies(core::Data& data) {
    core::bindReader(data, character::Mod_Home::MARKET_UPDATE, &MarketData::updateMarket);
  }
};

}  // namespace commerce
