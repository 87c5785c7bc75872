/*
 * Turns one row of the attack table into the price check and the texts for an attack style. The
 * constructor picks the row once, and the price methods then branch on its consumetype. The drop
 * preview is filtered from the same row on first request and kept for later calls.
 */
#include "loot/dragon/DragonAttackInfo.h"

#include "character/PlayerData.h"
#include "core/utils/Lang.h"
#include "items/ItemBase.h"
#include "items/ItemData.h"
#include "loot/dragon/DragonAttackInfoLang.h"
#include "loot/dragon/DragonRefusal.h"

namespace loot {

namespace {

constexpr const char* kUnknown = "?";

}  // namespace

// Just the address of the row is kept, so the row must stay in place for as long as this object
// lives.
DragonAttackInfo::DragonAttackInfo(int style, core::Data* root)
    : m_style(style), m_root(root), m_config(&DragonAttackType::getDragonAttack(style)) {}

std::string DragonAttackInfo::costTypeName() const {
  switch (m_config->consumetype) {
    case ATTA_COST_TYPE_GOLD:
      return DragonAttackInfoLang::Gold();
    case ATTA_COST_TYPE_ITEM: {
      // For an item price consumevalue is the table id of the item to pay with; the number needed
      // stands in consumenum.
      const auto item = items::ItemBase::CreateItem(costValue(), false);
      return item ? item->name() : kUnknown;
    }
    default:
      return kUnknown;
  }
}

// A price kind that is neither ingots nor items has nothing to compare and passes.
bool DragonAttackInfo::checkCanAttack() const {
  const character::PlayerData* player = DragonRefusal::player(m_root);
  if (m_config->consumetype == ATTA_COST_TYPE_GOLD) {
    // Without a player the ingots count as 0, so a gold price above 0 is refused.
    const std::int64_t ingots = player != nullptr ? player->roleInfo.gold : 0;
    if (costValue() > ingots) return DragonRefusal::refuse(DragonAttackInfoLang::GoldLack());
  } else if (m_config->consumetype == ATTA_COST_TYPE_ITEM) {
    const int held =
        items::ItemData::GetItemNumByTableID(items::ItemData::EM_ITEM_CONTAINER_BAG, costValue()) +
        items::ItemData::GetItemNumByTableID(items::ItemData::EM_ITEM_CONTAINER_STORAGE,
                                             costValue());
    // Bag and storage count together: for consumenum 5, 3 in the bag and 2 in storage are enough.
    if (held < m_config->consumenum) {
      return DragonRefusal::refuse(costTypeName() + DragonAttackInfoLang::Lack());
    }
  }
  return true;
}

std::string DragonAttackInfo::attackConfirm() const {
  constexpr const char* kTail = "进行攻击吗？";
  switch (m_config->consumetype) {
    case ATTA_COST_TYPE_GOLD:
      return "你确定花费" + std::to_string(costValue()) + costTypeName() + kTail;
    case ATTA_COST_TYPE_ITEM:
      return "你确定消耗" + std::to_string(m_config->consumenum) + "个" + costTypeName() + kTail;
    default:
      return kTail;
  }
}

std::string DragonAttackInfo::tipStr() const {
  std::string text;
  if (m_config->consumetype == ATTA_COST_TYPE_GOLD) {
    text = DragonAttackInfoLang::Cost() + std::to_string(costValue()) + costTypeName();
  } else if (m_config->consumetype == ATTA_COST_TYPE_ITEM) {
    text = DragonAttackInfoLang::Cost() + std::to_string(m_config->consumenum) + "个" +
           costTypeName();
  }
  return text + "," + core::Lang::sprintf(DragonAttackInfoLang::AwardNum0(), dropNum());
}

const DragonDropList& DragonAttackInfo::dropList() {
  // An empty result is cached as well, because the optional then holds an empty list.
  if (_dropList) return *_dropList;
  DragonDropList list;
  const auto& items = m_config->item;
  const auto& rates = m_config->itemrate;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Items and rates pair up by position, and an item without a rate is left out: items {7, -1,
    // 9} with rates {50, 50, 0} give just 7.
    if (items[i] == -1 || i >= rates.size() || rates[i] <= 0) continue;
    list.push_back({0, items[i], true});
  }
  _dropList = std::move(list);
  return *_dropList;
}

}  // namespace loot
