// The family shop of module 19: its list with each good's research state for the role's
// family (305, shop 10), the leader's research (782, answered with result 771) and a purchase
// for family contribution (135 with shop 10).
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "commerce/ShopEnum.h"
#include "core/OperatorResult.h"
#include "devserver/Accounts.h"
#include "devserver/FamilyStore.h"
#include "devserver/GameSession.h"
#include "devserver/ItemStore.h"
#include "devserver/NpcTable.h"
#include "devserver/ShopStore.h"
#include "family/FamilyEnum.h"
#include "family/Mod_Family.h"
#include "items/ItemBase.h"
#include "town/Mod_Npc.h"

namespace devserver {

namespace {

using family::FamilyEnum;
using family::Mod_Family;
using items::ItemBase;

// The post a member must hold to start a research; it is compared with the stored member's post.
constexpr int kLeader = 3;

// What a research of a good needs of the family: the `developLevel` and `developExp` of the
// good's row in the stand-in configuration (assets/dev/library.movie/config.xml).
struct ResearchNeed {
  int tableId;
  int level;
  std::int64_t exp;
};
// A good without a row here cannot be researched. The second row, for example, asks for a family
// of level 2 with 300 experience.
constexpr std::array<ResearchNeed, 2> kNeeds{{{12010001, 1, 100}, {12040001, 2, 300}}};

// Gives a pointer into the constant table, valid for the whole run, or null when the good has no
// row. Callers read null as "not researchable".
const ResearchNeed* needOf(int tableId) {
  const auto found = std::find_if(kNeeds.begin(), kNeeds.end(), [tableId](const ResearchNeed& n) {
    return n.tableId == tableId;
  });
  return found == kNeeds.end() ? nullptr : &*found;
}

// The family shop's goods, each with its research state for that family.
std::vector<NpcTable::Good> familyShopGoods(ShopStore& shops, const std::string& family) {
  // The goods are copied out of the table because the loop writes a research state into each one.
  // That state differs from family to family and must not reach the shared table.
  std::vector<NpcTable::Good> goods = *NpcTable::goods(NpcTable::NO_NPC, NpcTable::FAMILY_SHOP);
  for (NpcTable::Good& good : goods) {
    // A finished research wins over the needs table, so a good already researched stays buyable
    // even if it has no row in kNeeds.
    if (shops.researched(family, good.tableId)) {
      good.develop = ItemBase::FAMILY_TECHNOLOGY_RESEARCH_SUCCESS;
    } else {
      good.develop = needOf(good.tableId) ? ItemBase::FAMILY_TECHNOLOGY_CAN_RESEARCH
                                          : ItemBase::FAMILY_TECHNOLOGY_CANNOT_RESEARCH;
    }
  }
  return goods;
}

}  // namespace

std::map<int, GameSession::Handler> GameSession::familyShopHandlers() {
  return {{Mod_Family::Develop.protocol_req,
           {&Mod_Family::Develop, {}, &GameSession::onFamilyResearch}}};
}

void GameSession::sendFamilyShop(const std::string& family) {
  log("answered the family shop " + std::to_string(NpcTable::FAMILY_SHOP));
  sendFrame(Mod_Family::OpenShop.protocol_res,
            NpcTable::shopContents(NpcTable::NO_NPC, NpcTable::FAMILY_SHOP,
                                   familyShopGoods(m_accounts.shops(), family),
                                   commerce::ShopEnum::EM_SHOP_MONEY_FAMILY_VALUE));
}

void GameSession::onFamilyResearch(const core::ValueList& values) {
  const int tableId = static_cast<int>(values.at(0).asInt());
  // The cell is only logged; the good is found by its table id.
  const int cell = static_cast<int>(values.at(1).asInt());
  if (m_role.empty()) return log("refused the research: no role");
  FamilyStore& families = m_accounts.families();
  const auto own = families.memberOf(m_role);
  const auto family = own ? families.family(own->family) : std::nullopt;
  log("research of " + std::to_string(tableId) + " from cell " + std::to_string(cell));
  // The empty family is tested first: a present family implies a present member, which makes
  // reading the post valid on the right-hand side.
  if (!family || own->post != kLeader) {
    return sendFamilyResult(FamilyEnum::FAMILY_RESEARCH_NOAUTHORITY, {tableId});
  }
  const auto goods = familyShopGoods(m_accounts.shops(), family->guid);
  const auto good = std::find_if(goods.begin(), goods.end(), [tableId](const NpcTable::Good& g) {
    return g.tableId == tableId;
  });
  const ResearchNeed* need = needOf(tableId);
  // The good must be on the shop's list and also have a needs row. This test also makes the later
  // reads through both `good` and `need` valid.
  if (good == goods.end() || need == nullptr) {
    return sendFamilyResult(FamilyEnum::FAMILY_RESEARCH_FAIL, {tableId});
  }
  if (good->develop == ItemBase::FAMILY_TECHNOLOGY_RESEARCH_SUCCESS) {
    return sendFamilyResult(FamilyEnum::FAMILY_RESEARCH_ITEMEXIST, {tableId});
  }
  if (family->level < need->level) {
    return sendFamilyResult(FamilyEnum::FAMILY_RESEARCH_LEVEL_FAIL, {tableId});
  }
  if (family->exp < need->exp) {
    return sendFamilyResult(FamilyEnum::FAMILY_RESEARCH_EXP_NOENOUGH, {tableId});
  }
  // The research is recorded under the family's GUID, not the role's, so the next list built by
  // familyShopGoods shows it as done for every member of that family.
  m_accounts.shops().addResearch(family->guid, tableId);
  sendFamilyResult(FamilyEnum::FAMILY_RESEARCH_SUCCESS, {tableId});
}

void GameSession::onBuyFamilyShopGood(const core::ValueList& values) {
  const int tableId = static_cast<int>(values.at(2).asInt());
  const int slot = static_cast<int>(values.at(3).asInt());
  const std::string what = describe(town::Mod_Npc::BuyItem) + " of " + std::to_string(tableId) +
                           " in slot " + std::to_string(slot) + " of the family shop";
  FamilyStore& families = m_accounts.families();
  // With no role the store is not asked at all, and the empty result ends in the same refusal as a
  // role without a family.
  const auto own = m_role.empty() ? std::nullopt : families.memberOf(m_role);
  if (!own) return log("refused " + what + ": no family");
  const auto goods = familyShopGoods(m_accounts.shops(), own->family);
  // The slot is a position in the list built just above, and the good there must carry the
  // requested id, so a request made from a differing list is refused instead of buying another
  // good. The range tests come first because the last one indexes the vector.
  if (slot < 0 || static_cast<std::size_t>(slot) >= goods.size() ||
      goods[static_cast<std::size_t>(slot)].tableId != tableId) {
    return log("refused " + what + ": no such good");
  }
  // This refers into the local `goods`, which lives until the method ends.
  const NpcTable::Good& good = goods[static_cast<std::size_t>(slot)];
  if (good.develop != ItemBase::FAMILY_TECHNOLOGY_RESEARCH_SUCCESS) {
    return log("refused " + what + ": not researched");
  }
  FamilyStore::Purse purse = families.purse(m_role);
  if (purse.contribution < good.price) {
    return sendResult(core::OperatorResult::FAMILY_Contribution_LACK, 0);
  }
  ItemStore& items = m_accounts.items();
  // As with the prayer, the bag is checked before the contribution is taken, so a purchase that
  // finds no cell leaves the purse unchanged.
  const int free = items.firstFree(m_role, ItemStore::BAG);
  if (free < 0) return sendResult(core::OperatorResult::PACK_FULL, 0);
  purse.contribution -= good.price;
  families.savePurse(m_role, purse);
  // A good whose count is zero or less still yields one item.
  items.put(m_role, {ItemStore::BAG, free, m_accounts.newGuid(), tableId, std::max(good.count, 1)});
  log("answered " + what + " for " + std::to_string(good.price) + " contribution");
  sendContainer(ItemStore::BAG);
  sendPurse(purse);
}

}  // namespace devserver
