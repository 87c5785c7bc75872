/*
 * Keeps the market numbers brought by the server's push and works out the day's limit and the
 * ingot prices from them. updateMarket writes the fields, while the price and limit methods
 * compute afresh at each call, so a change of VIP level shows at the next question.
 */
#include "commerce/MarketData.h"

#include <algorithm>
#include <limits>

#include "activity/ActivitiesView.h"
#include "character/Mod_Home.h"
#include "character/PlayerData.h"
#include "character/VIPType.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/ReplyReader.h"
#include "core/mvc/window/View.h"
#include "launcher/ServerConfig.h"
#include "platform/core/ByteArray.h"

namespace commerce {

void MarketData::updateMarket(platform::ByteArray& body) {
  body.setPosition(0);
  // With flags 3, bits 0 and 1 are set: two ints follow, resources then groups, and the other
  // three fields keep their values.
  const std::uint8_t flags = body.readUnsignedByte();
  const auto has = [flags](int bit) { return (flags & (1u << bit)) != 0; };
  // Read into copies; the model changes only once the whole body has been read.
  std::int64_t resources = dayTradeResourceCount;
  int groups = goldDayTradeCount;
  double time = timeModulus;
  double total = totalPriceFactor;
  int trendNow = trend;
  // The body counts in thousands: 5 becomes 5000. Widening before the multiplication keeps large
  // counts from overflowing an int.
  if (has(UPDATE_MAKET_DayTradeResourceCount)) resources = std::int64_t{body.readInt()} * 1000;
  if (has(UPDATE_MAKET_GoldDayTradeCount)) groups = body.readInt();
  if (has(UPDATE_MAKET_CurrentTimePriceFactor)) time = body.readFloat();
  if (has(UPDATE_MAKET_TotalPriceFactor)) total = body.readFloat();
  if (has(UPDATE_MAKET_Trend)) trendNow = body.readByte();

  dayTradeResourceCount = resources;
  goldDayTradeCount = groups;
  timeModulus = time;
  totalPriceFactor = total;
  trend = trendNow;
  // Runs after the fields are stored, so the strip reads the new count; a push may also come
  // before there is a view.
  if (has(UPDATE_MAKET_GoldDayTradeCount) && core::View::hasInstance()) {
    core::View::getInstance().activities()->update();
  }
}

void MarketData::bindHomeReplies(core::Data& data) {
  core::bindReader(data, character::Mod_Home::MARKET_UPDATE, &MarketData::updateMarket);
}

int MarketData::packageLimitPerDay() const {
  if (!_data) return 0;
  return character::VIPType::getVip(static_cast<int>(_data->player()->vipLevel))
      .number("buyResourcesTimesAddition");
}

int MarketData::goldDayTradeLeft() const {
  // Subtracted in 64 bits, as a negative or huge count from the server could overflow an int.
  const std::int64_t left = std::int64_t{packageLimitPerDay()} - goldDayTradeCount;
  return static_cast<int>(std::clamp<std::int64_t>(left, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

std::int64_t MarketData::getCostGold(std::int64_t n) {
  if (n <= 0) return 0;
  using launcher::ServerConfig;
  // A count from the server can be near 2^31, whose price passes 64 bits: it is capped.
  std::int64_t pairs = 0;
  std::int64_t climb = 0;
  std::int64_t first = 0;
  std::int64_t total = 0;
  // The climb is n(n − 1) / 2 steps, and n(n − 1) is even, so the halving is exact. For n = 3 that
  // is 3 × first + 3 × step: first, first + step, first + 2 × step.
  if (__builtin_mul_overflow(n, n - 1, &pairs) ||
      __builtin_mul_overflow(pairs / 2, std::int64_t{ServerConfig::AddTradeGolePerGroup}, &climb) ||
      __builtin_mul_overflow(n, std::int64_t{ServerConfig::FirstTradeGoldPerGroup}, &first) ||
      __builtin_add_overflow(first, climb, &total)) {
    return std::numeric_limits<std::int64_t>::max();
  }
  return total;
}

std::int64_t MarketData::costOfMore(std::int64_t n) const {
  if (n <= 0) return 0;
  // With 2 groups bought and n = 3 this is the price of groups 3 to 5: (5 × first + 10 × step) −
  // (2 × first + 1 × step) = 3 × first + 9 × step.
  return getCostGold(goldDayTradeCount + n) - getCostGold(goldDayTradeCount);
}

}  // namespace commerce

namespace core {

std::shared_ptr<commerce::MarketData> Data::market() {
  return createObject<commerce::MarketData>();
}

}  // namespace core
