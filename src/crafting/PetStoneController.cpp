/*
 * Answers queries about the stones a player owns and the stones set in pets. The two list queries
 * share stoneList and differ only in their filter. getMosaicHoleList gathers pet GUIDs first, then
 * resolves each to a pet and describes its holes, asking getLingShiCanUpLevel about the stones set
 * in own pets. Results are built from the stores at each call, so a caller must ask again after a
 * change.
 */
#include "crafting/PetStoneController.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "character/PetData.h"
#include "core/mvc/registry/Controller.h"
#include "crafting/LingShiType.h"
#include "formation/DeployController.h"
#include "formation/DeployData.h"
#include "items/ItemBase.h"
#include "items/ItemData.h"
#include "items/ItemType.h"
#include "launcher/URI.h"

namespace crafting {

namespace {

using character::PetData;
using items::ItemData;
using items::ItemType;

// Two meanings share the value -1: kEmpty is a hole without a stone, kTopLevel a configured result
// that leads to no further stone.
constexpr int kEmpty = -1;
constexpr int kTopLevel = -1;

// A luck stone is a common item whose table id has 0 and 4 as its third and fourth digits.
bool isLingPo(const items::ItemBase& item) {
  // For an eight-digit id such as 30040012 the division gives 3004 and the remainder 4, so it
  // matches; 30140012 gives 14 and does not.
  return item.classType() == items::ItemBase::COMMON_ITEM && item.tableId() / 10000 % 100 == 4;
}

bool isLingShi(const items::ItemBase& item) {
  return item.classType() == items::ItemBase::LINGSHI_ITEM;
}

// The kinds of the bag and then the warehouse that the filter keeps, counted over their stacks.
std::vector<StoneEntry> stoneList(const std::function<bool(const items::ItemBase&)>& keep,
                                  bool forMix) {
  std::vector<StoneEntry> list;
  for (const int container : {ItemData::EM_ITEM_CONTAINER_BAG, ItemData::EM_ITEM_CONTAINER_STORAGE}) {
    for (const auto& item : ItemData::GetItemListByContiner(container)) {
      if (!item || !keep(*item)) continue;
      const auto& config = item->config();
      if (forMix && ItemType::intField(config, "result") == kTopLevel) continue;
      const int id = item->tableId();  // the configured id of a configured item
      const auto found = std::find_if(list.begin(), list.end(),
                                      [id](const StoneEntry& entry) { return entry.tableId == id; });
      // A kind met again, in another stack or in the warehouse, only adds to the count; its name,
      // icon and caption stay those of the first stack found. Stacks of 5 and 3 make one entry of
      // 8.
      if (found != list.end()) {
        found->num += item->num();
        continue;
      }
      list.push_back({id, item->name(), item->icon(), ItemType::field(config, "caption"),
                      item->num()});
    }
  }
  // The stable sort keeps kinds of equal count in the order found, bag before warehouse.
  std::stable_sort(list.begin(), list.end(), [forMix](const StoneEntry& a, const StoneEntry& b) {
    return forMix ? a.num > b.num : a.tableId > b.tableId;
  });
  return list;
}

}  // namespace

std::vector<StoneEntry> PetStoneController::getLingShiList(bool forMix) {
  return stoneList(isLingShi, forMix);
}

std::vector<StoneEntry> PetStoneController::getLingPoList(bool forMix) {
  return stoneList(isLingPo, forMix);
}

PetStoneController::HoleMap PetStoneController::getMosaicHoleList(bool isSelf) {
  std::vector<std::string> pets;
  if (isSelf) {
    const auto deploy = _ctrl->deployCtrl();
    if (deploy->ownData) {
      const auto& list = deploy->ownData->getCurrentPlayerList();
      // Index 0 is the player's own place in the team, so the pets start at 1.
      for (std::size_t i = 1; i < list.size(); ++i) pets.push_back(list[i].id);
    }
  } else {
    for (const PetData::PetIcon& icon : PetData::getPetIconList(false)) pets.push_back(icon.id);
  }
  HoleMap map;
  for (const std::string& guid : pets) {
    const auto pet = isSelf ? PetData::GetPetByGUID(guid) : PetData::GetOtherPetByGUID(guid);
    // A GUID that resolves to no pet gets no key in the map, so callers must not expect one for
    // each team member.
    if (!pet) continue;
    Holes::Entries holes;
    for (std::size_t i = 0; i < Holes::HOLD_COUNT; ++i) {
      HoleEntry entry;
      const int hole = static_cast<int>(i);
      // Holes open from the front: with stonenNum 2, indexes 0 and 1 are open and the rest locked.
      // getWhenOpenThisHole counts holes from 1, hence the added 1.
      entry.lock = hole >= pet->stonenNum;
      if (entry.lock) {
        entry.whenOpen = LingShiType::getWhenOpenThisHole(hole + 1);
      } else if (pet->stoneList[i] != kEmpty) {
        const int stone = pet->stoneList[i];
        entry.hasLingShi = true;
        entry.tableId = stone;
        entry.icon = launcher::URI::lingshiIconUrl() +
                     ItemType::field(ItemType::getItemInfoById(stone), "icon") + ".png";
        // The owned count comes from the player's own containers, so it says nothing about another
        // player's pet.
        entry.canUpLevel = isSelf && getLingShiCanUpLevel(stone);
      }
      holes[i] = entry;
    }
    map[guid] = holes;
  }
  return map;
}

bool PetStoneController::getLingShiCanUpLevel(int tableId) {
  if (ItemType::intField(ItemType::getItemInfoById(tableId), "result") == kTopLevel) return false;
  const int owned = ItemData::GetItemNumByTableID(ItemData::EM_ITEM_CONTAINER_BAG, tableId) +
                    ItemData::GetItemNumByTableID(ItemData::EM_ITEM_CONTAINER_STORAGE, tableId);
  // The stone already in the hole is the one not counted here: with a cost of 4, three more in bag
  // and warehouse are enough.
  return owned >= UpLevelLingShiCostNum - 1;
}

}  // namespace crafting

namespace core {

std::shared_ptr<crafting::PetStoneController> Controller::petStoneCtrl() {
  return createObject<crafting::PetStoneController>();
}

}  // namespace core
