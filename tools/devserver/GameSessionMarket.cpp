// The home market of module 6: groups of earth beads bought with ingots (614), within the
// day's limit of the VIP level, and the market push (616) with the day's purchases.
#include <algorithm>
#include <array>
#include <string>

#include "character/Mod_Home.h"
#include "character/PlayerDetailAttrEnum.h"
#include "commerce/MarketData.h"
#include "core/OperatorResult.h"
#include "devserver/Accounts.h"
#include "devserver/FamilyStore.h"
#include "devserver/GameSession.h"
#include "devserver/LittleEndian.h"
#include "devserver/OnlinePlayers.h"
#include "devserver/ShopStore.h"
#include "launcher/ServerConfig.h"
#include "platform/core/ByteArray.h"

namespace devserver {

namespace {

using character::Mod_Home;
using commerce::MarketData;
using launcher::ServerConfig;

// The groups a day by VIP level: `buyResourcesTimesAddition` of the stand-in configuration's
// Vips rows (assets/dev/library.movie/config.xml).
constexpr std::array<int, 6> kGroupsByVip{1, 2, 3, 4, 5, 6};
// The value fields of the trade, in order.
constexpr std::size_t kOperation = 0;
// Positions in the request's value list, so a trade request has to carry at least ten values.
constexpr std::size_t kGroups = 9;

// Clamps the level to the table, so levels outside it use the nearest end: -1 gives 1 group, 2
// gives 3, and 9 gives 6 like level 5.
int groupsAllowed(int vipLevel) {
  const auto last = static_cast<int>(kGroupsByVip.size()) - 1;
  return kGroupsByVip[static_cast<std::size_t>(std::clamp(vipLevel, 0, last))];
}

// The first byte is a bit mask with one bit for each of the two numbers after it. The first number
// is the beads bought today in thousands, the second the groups. The division comes before the
// multiplication, so a remainder below a thousand in the group size is dropped.
platform::ByteArray marketUpdate(int groups) {
  platform::ByteArray body = littleEndian();
  body.writeByte((1 << MarketData::UPDATE_MAKET_DayTradeResourceCount) |
                 (1 << MarketData::UPDATE_MAKET_GoldDayTradeCount));
  body.writeInt(groups * (ServerConfig::ResourceCountPerGroup / 1000));
  body.writeInt(groups);
  return body;
}

}  // namespace

std::map<int, GameSession::Handler> GameSession::marketHandlers() {
  return {{Mod_Home::MARKET_ACTION.protocol_req,
           {&Mod_Home::MARKET_ACTION, {}, &GameSession::onMarketAction}}};
}

// Reads the day's count from the store, so a purchase has to be saved before this is called.
void GameSession::sendMarket() {
  if (m_role.empty()) return;
  sendFrame(Mod_Home::MARKET_UPDATE.protocol_res,
            marketUpdate(m_accounts.shops().marketGroups(m_role, serverDay())));
}

// Makes every check before the first change, so a refused trade leaves ingots, beads and the day's
// count as they were.
void GameSession::onMarketAction(const core::ValueList& values) {
  const std::string name = describe(Mod_Home::MARKET_ACTION);
  if (m_role.empty()) return log("refused " + name + ": no role");
  if (values.at(kOperation).asInt() != MarketData::MARKET_TRADE_TYPE_GOLD) {
    return log("refused " + name + ": trade kind " + values.at(kOperation).asText());
  }
  const std::int64_t wanted = values.at(kGroups).asInt();
  // Read once, so the count looked up and the count saved below belong to the same day.
  const std::int64_t day = serverDay();
  ShopStore& shops = m_accounts.shops();
  const int bought = shops.marketGroups(m_role, day);
  RoleStats stats = m_accounts.stats(m_role);
  // The limit covers the whole day, not one request. VIP 2 allows 3 groups: after 2 bought, 1 more
  // passes, while 2 more would make 4 and are refused. Past this test the amount is small enough
  // for the narrowing to int further down.
  if (wanted <= 0 || bought + wanted > groupsAllowed(stats.vipLevel)) {
    log("refused " + name + ": " + std::to_string(wanted) + " groups after " +
        std::to_string(bought) + " at VIP " + std::to_string(stats.vipLevel));
    return sendHomeResult(core::OperatorResult::MARKET_TRADE_LIMIT_TRADE);
  }
  // Prices the groups as the difference of two totals. Buying 2 after 1 costs getCostGold(3) -
  // getCostGold(1), so splitting a purchase over several requests costs the same as making it at
  // once.
  const std::int64_t price =
      MarketData::getCostGold(bought + wanted) - MarketData::getCostGold(bought);
  if (stats.ingots < price) {
    return log("refused " + name + ": " + std::to_string(stats.ingots) + " ingots for " +
               std::to_string(price));
  }
  stats.ingots -= price;
  m_accounts.setStats(m_role, stats);
  FamilyStore& purses = m_accounts.families();
  FamilyStore::Purse purse = purses.purse(m_role);
  purse.beads += wanted * ServerConfig::ResourceCountPerGroup;
  purses.savePurse(m_role, purse);
  // Stores the new total of the day, not the increment.
  shops.setMarketGroups(m_role, day, bought + static_cast<int>(wanted));
  log("answered " + name + ": " + std::to_string(wanted) + " groups for " + std::to_string(price) +
      " ingots");
  sendMarket();
  using Attr = character::PlayerDetailAttrEnum;
  // Carries the new balances, not the amounts changed.
  sendOwnDelta({{Attr::HUMAN_DETAIL_ATTR_GOLD, stats.ingots},
                {Attr::HUMAN_DETAIL_ATTR_RESOURCE_TULINGZHU, purse.beads}});
}

}  // namespace devserver
