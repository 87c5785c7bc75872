// The forge's request of the development server's game session.
#include <algorithm>
#include <vector>

#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "core/OperatorResult.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/GameSession.h"
#include "devserver/ItemStore.h"

namespace devserver {

namespace {

using character::Mod_Home;
using character::Mod_Player;
using core::DataUtils;
using Result = core::OperatorResult;

// Forges the equipment a role is wearing, either by raising its star for silver or by turning it
// into another item through a recipe. onUpgradeAction first finds the worn item and then branches
// on the operation code; the ordinary and the VIP upgrade share one path and differ only when
// materials are missing. In both branches the checks come before the first write to the stores, so
// a refused request changes nothing. A successful one stores the new state, then sends the
// balances, the item changes and finally the result code.
constexpr int kStrengthen = 0;
constexpr int kUpgrade = 2;
constexpr int kVipUpgrade = 4;
// An item at this star is refused, so the last step leads from 99 to 100 and costs 50 + 20 * 99 =
// 2030 silver.
constexpr int kTopStar = 100;
// The class is the table id divided by 1000000: 10010001 gives 10 and passes, while the material
// 11010001 gives 11 and doesn't.
constexpr int kEquipmentClass = 10;

// The silver from a star to the next, as the stand-in configuration's EquipStrengthens rows.
int starPrice(int star) { return 50 + 20 * star; }

struct Material {
  int tableId;
  // Pieces needed for one upgrade, counted over all stacks in the bag and the warehouse together.
  int count;
  int ingots;  // the VIP upgrade's price of one missing
};

// The recipes of the stand-in configuration's EquipManufactures.
struct Recipe {
  int id;
  // Table id the worn item must have. Two recipes may share a base, as 2 and 3 do, so the request
  // has to name the recipe.
  int base;
  int result;
  int silver;
  // Stars the item loses in the upgrade; the result doesn't go below 0.
  int reduceLevel;
  std::vector<Material> materials;
};

// The table is built on the first call and stays unchanged for the life of the program, so the
// pointers recipeOf hands out remain valid.
const std::vector<Recipe>& recipes() {
  static const std::vector<Recipe> table{
      {1, 10010001, 10010002, 200, 1, {{11010001, 2, 5}}},
      {2, 10020001, 10020002, 150, 1, {{12010001, 2, 3}}},
      {3, 10020001, 10020003, 300, 3, {{12010001, 2, 3}, {11010001, 1, 10}}},
  };
  return table;
}

// Returns null for an unknown id, which the caller must check before using the recipe.
const Recipe* recipeOf(int id) {
  for (const Recipe& recipe : recipes()) {
    if (recipe.id == id) return &recipe;
  }
  return nullptr;
}

// The order matters when materials are taken: bag stacks are used up before the warehouse is
// touched.
constexpr int kMaterialContainers[] = {ItemStore::BAG, ItemStore::WAREHOUSE};

}  // namespace

std::map<int, GameSession::Handler> GameSession::forgeHandlers() {
  return {
      {Mod_Home::UPGRADE_ACTION.protocol_req,
       {&Mod_Home::UPGRADE_ACTION, {}, &GameSession::onUpgradeAction}},
  };
}

// Carries the result code of a finished forging. Refusals that are answered go through sendResult
// instead.
void GameSession::sendHomeResult(int code) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeInt(code);
  sendFrame(Mod_Home::HOME_ACTION_RESULT.protocol_res, body);
}

void GameSession::onUpgradeAction(const core::ValueList& values) {
  const std::string name = describe(Mod_Home::UPGRADE_ACTION);
  const int oper = static_cast<int>(values.at(0).asInt());
  const int recipeId = static_cast<int>(values.at(1).asInt());
  const int container = static_cast<int>(values.at(2).asInt());
  const std::string guid = values.at(3).asText();
  const int slot = static_cast<int>(values.at(5).asInt());
  if (m_role.empty()) return log("refused " + name + ": no role");
  ItemStore& items = m_accounts.items();
  // Only the own worn equipment is forged: the item is found in the role's own slot.
  std::optional<StoredItem> item =
      container == ItemStore::EQUIP ? items.at(m_role, container, slot) : std::nullopt;
  // The GUID must match as well as the slot, so a request that names an item no longer worn there
  // is refused. The test for an empty optional has to stay first, because the others dereference
  // it.
  if (!item || item->guid != guid || item->tableId / 1000000 != kEquipmentClass) {
    return log("refused " + name + ": no worn equipment " + guid + " in slot " +
               std::to_string(slot));
  }
  // This is a local copy: changes to silver or ingots count only once setStats has stored them.
  RoleStats stats = m_accounts.stats(m_role);
  using Attr = character::PlayerDetailAttrEnum;

  if (oper == kStrengthen) {
    if (item->star >= kTopStar) {
      log("refused " + name + ": " + guid + " is at the top star");
      return sendResult(Result::STRENGTHEN_EQUIP_STAR_LIMIT, 0);
    }
    // The price follows from the star before the step: going from star 3 to 4 costs 50 + 20 * 3 =
    // 110 silver.
    const int price = starPrice(item->star);
    if (stats.silver < price) {
      log("refused " + name + ": " + std::to_string(stats.silver) + " silver for " +
          std::to_string(price));
      return sendResult(Result::STRENGTHEN_EQUIP_LACK_MONEY, 0);
    }
    stats.silver -= price;
    m_accounts.setStats(m_role, stats);
    // Only the store is updated. The local item keeps its old star, so the log and the frame below
    // add 1 again.
    items.setStar(m_role, guid, item->star + 1);
    log("answered " + name + ": " + guid + " to star " + std::to_string(item->star + 1) + " for " +
        std::to_string(price) + " silver");
    platform::ByteArray delta;
    delta.setEndian(platform::Endian::Little);
    // The frame carries the silver that remains, not the amount spent.
    character::PlayerDetailDelta::write(delta, m_role,
                                        {{Attr::HUMAN_DETAIL_ATTR_MONEY, stats.silver}});
    sendFrame(Mod_Player::Get_Player_Detail.protocol_res, delta);
    // Same layout as the frame for a reduced material stack further down: the same bit is set, and
    // the last byte holds the star here and the count there.
    platform::ByteArray updated;
    updated.setEndian(platform::Endian::Little);
    updated.writeByte(container);
    DataUtils::write(DataUtils::GuidUtil, guid, updated);
    updated.writeShort(1 << 2);  // the star changed
    updated.writeInt(item->tableId);
    updated.writeByte(slot);
    updated.writeByte(1);  // no gain to announce
    updated.writeByte(item->star + 1);
    sendFrame(Mod_Player::UseItem.protocol_res, updated);
    return sendHomeResult(Result::STRENGTHEN_EQUIP_SUCCESS);
  }

  if (oper != kUpgrade && oper != kVipUpgrade)
    return log("refused " + name + ": operation " + std::to_string(oper));
  const Recipe* recipe = recipeOf(recipeId);
  // An unknown recipe and one made for another item get the same answer. The base check keeps a
  // client from applying a recipe to equipment it doesn't belong to.
  if (!recipe || recipe->base != item->tableId) {
    log("refused " + name + ": recipe " + std::to_string(recipeId) + " does not take " +
        std::to_string(item->tableId));
    return sendResult(Result::LEVELUP_EQUIP_LACK_CONSUME_EQUIP, 0);
  }
  // Total ingots for all missing pieces; 0 means the materials are complete.
  int price = 0;
  for (const Material& material : recipe->materials) {
    int held = 0;
    for (const int from : kMaterialContainers) {
      for (const StoredItem& each : items.list(m_role, from)) {
        if (each.tableId == material.tableId) held += each.count;
      }
    }
    // The shortage is cut off at 0 for each material, so a surplus of one can't pay for a lack of
    // another. Recipe 3 with one of its two 12010001 and no 11010001 costs 1 * 3 + 1 * 10 = 13
    // ingots.
    price += std::max(0, material.count - held) * material.ingots;
  }
  if (stats.silver < recipe->silver) {
    log("refused " + name + ": " + std::to_string(stats.silver) + " silver for " +
        std::to_string(recipe->silver));
    return sendResult(Result::LEVELUP_EQUIP_LACK_MONEY, 0);
  }
  // The ordinary upgrade is refused for any missing piece, while the VIP upgrade is refused only
  // when the ingots don't cover the price. With complete materials both behave alike.
  if (price > 0 && (oper == kUpgrade || stats.ingots < price)) {
    log("refused " + name + ": materials short by " + std::to_string(price) + " ingots");
    return sendResult(Result::LEVELUP_EQUIP_LACK_ITEM, 0);
  }
  stats.silver -= recipe->silver;
  stats.ingots -= price;
  m_accounts.setStats(m_role, stats);
  for (const Material& material : recipe->materials) {
    // Pieces still to be taken. After a VIP upgrade this may stay above 0 at the end; that rest
    // was paid for in ingots.
    int left = material.count;
    for (const int from : kMaterialContainers) {
      // The loop variable is a copy, so a reduced stack must be written back with put. Needing 2
      // with one piece in the bag and five in the warehouse removes the bag stack and leaves four
      // in the warehouse.
      for (StoredItem each : items.list(m_role, from)) {
        if (left == 0 || each.tableId != material.tableId) continue;
        const int taken = std::min(left, each.count);
        left -= taken;
        each.count -= taken;
        // An emptied stack is removed and reported as discarded instead of being stored with a
        // count of 0.
        if (each.count == 0) {
          items.remove(m_role, from, each.slot);
          sendDiscard(from, each.slot, each.guid);
          continue;
        }
        items.put(m_role, each);
        platform::ByteArray updated;
        updated.setEndian(platform::Endian::Little);
        updated.writeByte(from);
        DataUtils::write(DataUtils::GuidUtil, each.guid, updated);
        updated.writeShort(1 << 2);  // the count changed
        updated.writeInt(each.tableId);
        updated.writeByte(each.slot);
        updated.writeByte(1);
        updated.writeByte(each.count);
        sendFrame(Mod_Player::UseItem.protocol_res, updated);
      }
    }
  }
  // The result is a new item with its own GUID in the same slot. With recipe 3, a star 5 item
  // comes out at star 2, and a star 2 item at star 0 rather than -1.
  StoredItem made{ItemStore::EQUIP, slot, m_accounts.newGuid(),
                  recipe->result,   1,    std::max(0, item->star - recipe->reduceLevel)};
  // The old item leaves the slot before the new one is put there. setStar names its item by GUID,
  // so it follows the put that stores it.
  items.remove(m_role, ItemStore::EQUIP, slot);
  items.put(m_role, made);
  items.setStar(m_role, made.guid, made.star);
  log("answered " + name + ": " + guid + " became " + made.guid + " (" +
      std::to_string(made.tableId) + ", star " + std::to_string(made.star) + ") for " +
      std::to_string(recipe->silver) + " silver and " + std::to_string(price) + " ingots");
  platform::ByteArray delta;
  delta.setEndian(platform::Endian::Little);
  character::PlayerDetailDelta::write(delta, m_role,
                                      {{Attr::HUMAN_DETAIL_ATTR_MONEY, stats.silver},
                                       {Attr::HUMAN_DETAIL_ATTR_GOLD, stats.ingots}});
  sendFrame(Mod_Player::Get_Player_Detail.protocol_res, delta);
  platform::ByteArray added;
  added.setEndian(platform::Endian::Little);
  DataUtils::write(DataUtils::GuidUtil, DataUtils::GUID_INVALID, added);
  added.writeByte(ItemStore::EQUIP);
  added.writeInt(1);
  added.writeInt(items.size(m_role, ItemStore::EQUIP));
  added.writeByte(1);
  added.writeByte(made.slot);
  added.writeInt(made.tableId);
  writeItemRecord(added, made);
  sendFrame(Mod_Player::NewItem.protocol_res, added);
  // Sent last, so the client already has the balances, the used materials and the new item when
  // the success arrives.
  sendHomeResult(Result::LEVELUP_EQUIP_SUCCESS);
}

}  // namespace devserver
