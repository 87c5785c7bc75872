/*
 * Works out what the forge can do with the worn equipment. wornEquipment() feeds both lists and
 * describe() fills the fields they share; an entry of the upgrade list then goes to
 * getUpLevelDetailed(), which adds materials, held counts and the resulting item. Attribute values
 * on both tabs pass through getValueAtByStrengthenLevel(), so the same star and base give the same
 * number everywhere. The results are copies, except that an upgrade entry points at its recipe in
 * UpgradeType.
 */
#include "crafting/EquipController.h"

#include <algorithm>
#include <memory>

#include "core/mvc/registry/Controller.h"
#include "core/utils/NumberText.h"
#include "crafting/EquipViewLang.h"
#include "crafting/UpgradeType.h"
#include "items/ItemBase.h"
#include "items/ItemData.h"
#include "items/ItemEquip.h"
#include "items/ItemType.h"
#include "launcher/URI.h"

namespace crafting {

namespace {

using items::ItemData;
using items::ItemType;

constexpr int kNone = -1;

// The attribute columns of an equipment's configuration with their labels, in row order.
struct AttrColumn {
  const char* column;
  std::string (*label)();
};
// Both attribute lists walk this table, so a new row shows up on both tabs. The label is a
// function, so its text is fetched when a row is built.
constexpr AttrColumn kAttrColumns[] = {
    {"attack", &EquipViewLang::Attack},
    {"defense", &EquipViewLang::Defense},
    {"hp", &EquipViewLang::Hp},
};

constexpr int kHeldContainers[] = {ItemData::EM_ITEM_CONTAINER_BAG,
                                   ItemData::EM_ITEM_CONTAINER_STORAGE,
                                   ItemData::EM_ITEM_CONTAINER_EQUIP};

// An item that is not an ItemEquip counts as star 0.
int starOf(const items::ItemBase& item) {
  const auto* equip = dynamic_cast<const items::ItemEquip*>(&item);
  return equip ? equip->_startLevel : 0;
}

void describe(EquipEntry& entry, const items::ItemBase& item) {
  entry.guid = item.guid();
  entry.tableId = item.tableId();
  entry.icon = item.icon();
  entry.vectorType = item.vectorType();
  entry.vectorPos = item.vectorPos();
  entry.name = item.name();
  entry.nameColor = ItemType::getItemColor(item.tableId());
  entry.level = ItemType::field(item.config(), "levelUser");
  entry.star = starOf(item);
}

std::vector<items::ItemPtr> wornEquipment() {
  std::vector<items::ItemPtr> worn;
  for (const auto& item : ItemData::GetItemListByContiner(ItemData::EM_ITEM_CONTAINER_EQUIP)) {
    if (item && item->classType() == items::ItemBase::EQUIP_ITEM) worn.push_back(item);
  }
  return worn;
}

}  // namespace

// The bonus is a percentage on the base: base 33 with bonus 5 gives 1.05 * 33 = 34.65, cut to 34.
int EquipController::getValueAtByStrengthenLevel(int star, const std::string& baseValue) {
  if (star > UpgradeType::MaxStrengthenLevel) star = UpgradeType::getMaxStrengthenLevel();
  const int bonus =
      core::NumberText::readInt(core::CustomObject::field(UpgradeType::getStrengthen(star),
                                                          "strengthen"));
  const double value = ((bonus + 100.0) / 100.0) * core::NumberText::readInt(baseValue);
  // Clamped while still a double, since casting a value outside the int range would be undefined.
  return static_cast<int>(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}

std::vector<AttrRow> EquipController::getEquAttrList(const core::CustomObject::Record& config,
                                                     int star) {
  std::vector<AttrRow> rows;
  for (const auto& column : kAttrColumns) {
    const std::string base = core::CustomObject::field(config, column.column);
    // Negative results are raised to 0. At the highest star the next value is capped inside the
    // call, so no row beyond the table is asked for.
    rows.push_back({column.label(), std::max(0, getValueAtByStrengthenLevel(star, base)),
                    std::max(0, getValueAtByStrengthenLevel(star + 1, base))});
  }
  return rows;
}

int EquipController::heldCount(int tableId) {
  int held = 0;
  for (const int container : kHeldContainers) {
    held += ItemData::GetItemNumByTableID(container, tableId);
  }
  return held;
}

std::vector<StrengthenEntry> EquipController::getEquListForStrengthen() {
  std::vector<StrengthenEntry> list;
  for (const auto& item : wornEquipment()) {
    const int star = starOf(*item);
    // Equipment at the top star has no next step, so it is left out rather than listed without a
    // price.
    if (star >= UpgradeType::MaxStrengthenLevel) continue;
    StrengthenEntry entry;
    describe(entry, *item);
    // The row of the current star holds the price of leaving it: a star 3 piece pays the costmoney
    // of row 3 to reach star 4.
    entry.money = std::max(
        0, core::NumberText::readInt(
               core::CustomObject::field(UpgradeType::getStrengthen(star), "costmoney")));
    entry.attrs = getEquAttrList(item->config(), star);
    list.push_back(std::move(entry));
  }
  return list;
}

std::vector<UpLevelEntry> EquipController::getEquListForUpLevel() {
  std::vector<UpLevelEntry> list;
  const auto& recipes = UpgradeType::getAllManufacture();
  for (const auto& item : wornEquipment()) {
    const int id = ItemType::intField(item->config(), "id");
    for (const Manufacture* manu : recipes) {
      // Every match adds an entry, so a piece with two recipes is listed twice and one without a
      // recipe not at all.
      if (core::NumberText::readInt(manu->needEquipId) != id) continue;
      UpLevelEntry entry;
      describe(entry, *item);
      entry.manu = manu;
      list.push_back(std::move(entry));
    }
  }
  return list;
}

// Without a recipe the lists stay empty. Otherwise each recipe position adds one element to
// hasItemNum and costItemIcon, which keeps them aligned with the copied id and number lists.
UpLevelDetail EquipController::getUpLevelDetailed(const UpLevelEntry& entry) {
  UpLevelDetail detail;
  if (!entry.manu) return detail;
  const Manufacture& manu = *entry.manu;
  detail.costItemId = manu.costitemId;
  detail.costItemNum = manu.costitemNum;
  for (std::size_t i = 0; i < manu.costitemId.size(); ++i) {
    const int tableId = core::NumberText::readInt(manu.costitemId[i]);
    if (tableId == kNone) {
      // An unused position still needs its 0 and its empty icon, or the later materials would
      // slide to wrong places.
      detail.hasItemNum.push_back(0);
      detail.costItemIcon.emplace_back();
      continue;
    }
    const int held = heldCount(tableId);
    detail.hasItemNum.push_back(held);
    detail.costItemIcon.push_back(launcher::URI::goodsIconUrl() +
                                  ItemType::field(ItemType::getItemInfoById(tableId), "icon") +
                                  ".jpg");
    // One short material decides: 3 held of 5 needed clears the flag, and no later material sets
    // it again.
    if (held < core::NumberText::readInt(manu.costitemNum[i])) detail.canUpLevel = false;
  }
  const int nextId = core::NumberText::readInt(manu.EquipId);
  NextEqu& next = detail.nextEqu;
  next.tableId = nextId;
  // The upgrade costs stars but never goes below 0: star 6 with reduceLevel 2 gives 4, star 1
  // gives 0.
  next.star = std::max(0, entry.star - core::NumberText::readInt(manu.reduceLevel));
  const auto made = items::ItemBase::CreateItem(nextId, false);
  if (made) {
    next.name = made->name();
    next.nameColor = ItemType::getItemColor(nextId);
    next.level = ItemType::field(made->config(), "levelUser");
    next.icon = made->icon();
  }
  const auto worn = ItemData::getItemByGUID(entry.guid);
  // The piece may have gone since the entry was built; its table record then stands in, and
  // likewise for a result that could not be created.
  const auto& wornConfig = worn ? worn->config() : ItemType::getItemInfoById(entry.tableId);
  const auto& nextConfig = made ? made->config() : ItemType::getItemInfoById(nextId);
  // Each side uses its own star and configuration, so a row can show a drop when the lost stars
  // outweigh the better base.
  for (const auto& column : kAttrColumns) {
    detail.attrs.push_back(
        {column.label(),
         std::max(0, getValueAtByStrengthenLevel(
                         entry.star, core::CustomObject::field(wornConfig, column.column))),
         std::max(0, getValueAtByStrengthenLevel(
                         next.star, core::CustomObject::field(nextConfig, column.column)))});
  }
  return detail;
}

// Applies the same test as canUpLevel in getUpLevelDetailed(), but from the recipe id alone and
// stopping at the first short material. Change the two together.
bool EquipController::getCanUpLeveEqu(int manuId) {
  const Manufacture& manu = UpgradeType::getManufacture(manuId);
  for (std::size_t i = 0; i < manu.costitemId.size(); ++i) {
    const int tableId = core::NumberText::readInt(manu.costitemId[i]);
    if (tableId == kNone) continue;
    if (heldCount(tableId) < core::NumberText::readInt(manu.costitemNum[i])) return false;
  }
  return true;
}

}  // namespace crafting

namespace core {

std::shared_ptr<crafting::EquipController> Controller::equip() {
  return createObject<crafting::EquipController>();
}

}  // namespace core
