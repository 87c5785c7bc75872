#include "crafting/PetStoneController.h"

#include <vector>

#include "character/PetData.h"
#include "core/mvc/registry/Controller.h"
#include "crafting/LingShiType.h"
#include "formation/DeployController.h"
#include "formation/DeployData.h"
#include "items/ItemData.h"
#include "items/ItemType.h"
#include "launcher/URI.h"

namespace crafting {

namespace {

using character::PetData;
using items::ItemData;
using items::ItemType;

constexpr int kEmpty = -1;
constexpr int kTopLevel = -1;

}  // namespace

PetStoneController::HoleMap PetStoneController::getMosaicHoleList(bool isSelf) {
  std::vector<std::string> pets;
  if (isSelf) {
    const auto deploy = _ctrl->deployCtrl();
    if (deploy->ownData) {
      const auto& list = deploy->ownData->getCurrentPlayerList();
      for (std::size_t i = 1; i < list.size(); ++i) pets.push_back(list[i].id);
    }
  } else {
    for (const PetData::PetIcon& icon : PetData::getPetIconList(false)) pets.push_back(icon.id);
  }
  HoleMap map;
  for (const std::string& guid : pets) {
    const auto pet = isSelf ? PetData::GetPetByGUID(guid) : PetData::GetOtherPetByGUID(guid);
    if (!pet) continue;
    Holes::Entries holes;
    for (std::size_t i = 0; i < Holes::HOLD_COUNT; ++i) {
      HoleEntry entry;
      const int hole = static_cast<int>(i);
      entry.lock = hole >= pet->stonenNum;
      if (entry.lock) {
        entry.whenOpen = LingShiType::getWhenOpenThisHole(hole + 1);
      } else if (pet->stoneList[i] != kEmpty) {
        const int stone = pet->stoneList[i];
        entry.hasLingShi = true;
        entry.tableId = stone;
        entry.icon = launcher::URI::lingshiIconUrl() +
                     ItemType::field(ItemType::getItemInfoById(stone), "icon") + ".png";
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
  return owned >= UpLevelLingShiCostNum - 1;
}

}  // namespace crafting

namespace core {

std::shared_ptr<crafting::PetStoneController> Controller::petStoneCtrl() {
  return createObject<crafting::PetStoneController>();
}

}  // namespace core
