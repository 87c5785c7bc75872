/*
 * Lets a role buy from an NPC's shop, sell out of its bag and buy back what it sold. A sale moves
 * the item from the bag to the buy-back list together with the silver paid, and that same sum is
 * the price of taking it back. Both handlers check the request against the stored data before they
 * change anything, then store the new state, then push the silver, the bag change and, where it
 * changed, the buy-back list. Silver is kept in the role's stats, items in the item store and sold
 * goods in the shop store.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "character/Mod_Player.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/GameSession.h"
#include "devserver/NpcTable.h"
#include "devserver/ShopStore.h"
#include "platform/core/ByteArray.h"
#include "town/Mod_Npc.h"

namespace devserver {

using core::DataUtils;
using town::Mod_Npc;

namespace {

// Sent in place of a shop number; the slot then means a place in the buy-back list.
constexpr int kBuyBackShop = -1;

// What the shop pays for one piece: half its own price, or 1 silver for what it does not sell.
std::int64_t salePrice(int npc, int shop, int tableId) {
  const auto goods = NpcTable::goods(npc, shop);
  if (goods) {
    for (const NpcTable::Good& good : *goods) {
      // The first entry with this table id decides. A good priced 25 brings 25 / 2 = 12 silver,
      // and one priced 1 is raised from 0 to 1.
      if (good.tableId == tableId) return std::max<std::int64_t>(good.price / 2, 1);
    }
  }
  return 1;
}

}  // namespace

std::map<int, GameSession::Handler> GameSession::commerceHandlers() {
  return {{Mod_Npc::BuyItem.protocol_req, {&Mod_Npc::BuyItem, {}, &GameSession::onBuyItem}},
          {Mod_Npc::SellItem.protocol_req, {&Mod_Npc::SellItem, {}, &GameSession::onSellItem}}};
}

void GameSession::onBuyItem(const core::ValueList& values) {
  const std::string name = describe(Mod_Npc::BuyItem);
  const int npc = static_cast<int>(values.at(0).asInt());
  const int shop = static_cast<int>(values.at(1).asInt());
  const int tableId = static_cast<int>(values.at(2).asInt());
  const int slot = static_cast<int>(values.at(3).asInt());
  // These two shops have handlers of their own, which take over before the role check below.
  if (shop == NpcTable::ACTIVE_SHOP) return onBuyActiveShopGood(values);
  if (shop == NpcTable::FAMILY_SHOP) return onBuyFamilyShopGood(values);
  if (m_role.empty()) return log("refused " + name + ": no role");
  ShopStore& shops = m_accounts.shops();
  ShopStore::Sold bought;
  if (shop == kBuyBackShop) {
    const std::vector<ShopStore::Sold> list = shops.buyback(m_role);
    // Both the place and the table id must fit, so a client with an outdated list can't get a
    // different item from the one it showed.
    if (slot < 0 || slot >= static_cast<int>(list.size()) ||
        list[static_cast<std::size_t>(slot)].tableId != tableId) {
      return log("refused " + name + ": no " + std::to_string(tableId) + " at buy-back place " +
                 std::to_string(slot));
    }
    bought = list[static_cast<std::size_t>(slot)];
  } else {
    const auto goods = NpcTable::goods(npc, shop);
    if (!goods || slot < 0 || slot >= static_cast<int>(goods->size()) ||
        (*goods)[static_cast<std::size_t>(slot)].tableId != tableId) {
      return log("refused " + name + ": shop " + std::to_string(shop) + " of NPC " +
                 std::to_string(npc) + " has no " + std::to_string(tableId) + " in slot " +
                 std::to_string(slot));
    }
    const NpcTable::Good& good = (*goods)[static_cast<std::size_t>(slot)];
    // A count of zero or less in the table is sold as one piece. The price covers the whole lot
    // and is not multiplied by the count.
    bought = {good.tableId, std::max(good.count, 1), good.price};
  }
  ItemStore& items = m_accounts.items();
  const int free = items.firstFree(m_role, ItemStore::BAG);
  if (free < 0) return log("refused " + name + ": the bag is full");
  RoleStats stats = m_accounts.stats(m_role);
  if (stats.silver < bought.price) {
    return log("refused " + name + ": " + std::to_string(stats.silver) + " silver for " +
               std::to_string(bought.price));
  }
  // The entry is taken out only after the bag and silver checks, so a refused purchase leaves it
  // in the list.
  if (shop == kBuyBackShop) shops.takeBuyback(m_role, slot);
  stats.silver -= bought.price;
  m_accounts.setStats(m_role, stats);
  // The item gets a new GUID even when it is bought back, since the list keeps no GUID for what
  // was sold.
  items.put(m_role, {ItemStore::BAG, free, m_accounts.newGuid(), tableId, bought.count, 0});
  log("answered " + name + ": " + std::to_string(tableId) + " into bag slot " +
      std::to_string(free) + " for " + std::to_string(bought.price) + " silver");
  sendOwnDelta(
      {{character::PlayerDetailAttrEnum::HUMAN_DETAIL_ATTR_MONEY, core::Value(stats.silver)}});
  sendContainer(ItemStore::BAG);
  if (shop == kBuyBackShop) sendBuyback();
}

void GameSession::onSellItem(const core::ValueList& values) {
  const std::string name = describe(Mod_Npc::SellItem);
  const int npc = static_cast<int>(values.at(0).asInt());
  const int shop = static_cast<int>(values.at(1).asInt());
  const int slot = static_cast<int>(values.at(2).asInt());
  const std::string guid = values.at(3).asText();
  ItemStore& items = m_accounts.items();
  const std::optional<StoredItem> item =
      m_role.empty() ? std::nullopt : items.at(m_role, ItemStore::BAG, slot);
  // The GUID must match as well as the slot; otherwise a request made before the bag was
  // rearranged would sell whatever lies there now.
  if (!item || item->guid != guid) {
    return log("refused " + name + ": no bag item " + guid + " in slot " + std::to_string(slot));
  }
  // The whole stack goes at once: three pieces at 12 silver each bring 36, and buying them back
  // costs 36.
  const std::int64_t price = salePrice(npc, shop, item->tableId) * item->count;
  items.remove(m_role, ItemStore::BAG, slot);
  m_accounts.shops().addBuyback(m_role, {item->tableId, item->count, price});
  RoleStats stats = m_accounts.stats(m_role);
  stats.silver += price;
  m_accounts.setStats(m_role, stats);
  log("answered " + name + ": " + guid + " for " + std::to_string(price) + " silver");
  sendOwnDelta(
      {{character::PlayerDetailAttrEnum::HUMAN_DETAIL_ATTR_MONEY, core::Value(stats.silver)}});
  sendDiscard(ItemStore::BAG, slot, guid);
  sendBuyback();
}

// Push 143: the buy-back list, each item with the silver it was sold for.
void GameSession::sendBuyback() {
  const std::vector<ShopStore::Sold> list = m_accounts.shops().buyback(m_role);
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeByte(static_cast<int>(list.size()));
  for (const ShopStore::Sold& sold : list) {
    body.writeInt(static_cast<std::int32_t>(sold.price));
    body.writeInt(sold.tableId);
    // A sold item has no bag place and no GUID any more, so the record carries slot 0 and the
    // invalid GUID.
    writeItemRecord(body, {ItemStore::BAG, 0, std::string(DataUtils::GUID_INVALID), sold.tableId,
                           sold.count, 0});
  }
  sendFrame(Mod_Npc::Repurchase.protocol_res, body);
}

}  // namespace devserver
