#pragma once

#include <cstdint>

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace core {
class Data;
}  // namespace core

namespace commerce {

// The home market as the server last told it: the groups of resources bought with ingots
// today, the resources traded and the price factors; and the prices and the day's limit that
// follow from them.
class MarketData : public core::SubData {
 public:
  static constexpr int MARKET_TRADE_TYPE_NORMAL = 0;
  static constexpr int MARKET_TRADE_TYPE_BLACK = 1;
  // A purchase of resource groups with ingots, the only trade the client sends.
  static constexpr int MARKET_TRADE_TYPE_GOLD = 2;

  // The field bits of the market push, in reading order.
  static constexpr int UPDATE_MAKET_COUNT = 5;
  static constexpr int UPDATE_MAKET_DayTradeResourceCount = 0;
  static constexpr int UPDATE_MAKET_GoldDayTradeCount = 1;
  static constexpr int UPDATE_MAKET_CurrentTimePriceFactor = 2;
  static constexpr int UPDATE_MAKET_TotalPriceFactor = 3;
  static constexpr int UPDATE_MAKET_Trend = 4;

  // Push 616: a flag byte, then one field for each set bit 0..4. A body that ends early
  // changes nothing; the groups bought refresh the activity strip.
  void updateMarket(platform::ByteArray& body);
  // The home table's market push.
  static void bindHomeReplies(core::Data& data);

  // The day's limit in groups: the player's VIP row's `buyResourcesTimesAddition`.
  int packageLimitPerDay() const;
  // Groups left today; below 0 when the limit is lower than the groups bought.
  int goldDayTradeLeft() const;
  // The ingots of the day's first n groups: group i costs first + (i − 1) × step; 0 for n ≤ 0.
  static std::int64_t getCostGold(std::int64_t n);
  // The ingots of n more groups after those bought today; 0 for n ≤ 0.
  std::int64_t costOfMore(std::int64_t n) const;

  struct MarketInfo {
    int goldDayTradeLeft = 0;
    int goldDayTradeCount = 0;
  };
  MarketInfo getMarketInfo() const { return {goldDayTradeLeft(), goldDayTradeCount}; }

  double timeModulus = 1.3;
  int trend = 1;
  double totalPriceFactor = 0.22;
  std::int64_t dayTradeResourceCount = 0;
  int goldDayTradeCount = 0;
};

}  // namespace commerce
