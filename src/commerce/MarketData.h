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
  // Gold trades made today and those left of the day's limit; the market push sets them.
  int goldDayTradeCount = 0;
  int goldDayTradeLeft() const { return m_goldDayTradeLimit - goldDayTradeCount; }
  // The home table's market push.
  static void bindHomeReplies(core::Data& data) {
    core::bindReader(data, character::Mod_Home::MARKET_UPDATE, &MarketData::updateMarket);
  }

 private:
  int m_goldDayTradeLimit = 0;
};

}  // namespace commerce
