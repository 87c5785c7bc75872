/*
 * Reads soul rows by table id and level and turns them into labelled attributes or a level-up
 * cost. The cost also draws on the item counts and the player's soul power, so it holds only for
 * the moment of the call.
 */
#include "fatecard/hand/MingPaiController.h"

#include <cstdlib>

#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "fatecard/hand/MingPaiData.h"
#include "formation/DeployType.h"
#include "items/ItemData.h"
#include "items/ItemMingHun.h"
#include "items/ItemType.h"

namespace fatecard {

MingPaiController::MingHunAttr MingPaiController::getMingHunAttr(int id, int level) {
  using items::ItemType;
  const auto& row = ItemType::getItemInfoById(id, level);
  MingHunAttr attr{ItemType::intField(row, "id"),
                   ItemType::field(row, "name"),
                   ItemType::field(row, "color"),
                   level,
                   {}};
  const auto ids = core::CustomObject::splitList(ItemType::field(row, "attrid"));
  const auto values = core::CustomObject::splitList(ItemType::field(row, "attrValue"));
  // The two lists are matched by position; with three ids and two values the third attribute gets
  // 0.
  for (std::size_t i = 0; i < ids.size(); ++i) {
    std::string label = formation::DeployType::getAttrLabel(std::atoi(ids[i].c_str()));
    // The cut word is two characters of three UTF-8 bytes each, hence 6; only its first occurrence
    // goes.
    if (const auto at = label.find("点数"); at != std::string::npos) label.erase(at, 6);
    attr.attrs.push_back({std::move(label), i < values.size() ? std::atoi(values[i].c_str()) : 0});
  }
  return attr;
}

MingPaiController::UpLevelCost MingPaiController::getMingHunUpLevelCost(
    const items::ItemBase& soul) {
  using items::ItemData;
  using items::ItemType;
  // At top quality the default cost is returned, whose canUpLevel is false.
  if (soul.QualityType() == MingPaiData::MAX_TOP_LEVEL) return {};
  const auto* mingHun = dynamic_cast<const items::ItemMingHun*>(&soul);
  // A soul of another class has no level to read, so the row of level 1 serves.
  const auto& row = ItemType::getItemInfoById(soul.tableId(), mingHun ? mingHun->level() : 1);
  UpLevelCost cost;
  cost.canUpLevel = true;
  cost.hunli = ItemType::intField(row, "needHunLi");
  if (core::Data::hasInstance()) cost.hunliHas = core::Data::getInstance().player()->roleInfo.hunLi;
  const int needItem = ItemType::intField(row, "needitem");
  // Here -1 stands for no item needed, and canUpLevel remains true.
  if (needItem == -1) return cost;
  const int numNeed = ItemType::intField(row, "needitemnum");
  const int numHas = ItemData::GetItemNumByTableID(ItemData::EM_ITEM_CONTAINER_BAG, needItem) +
                     ItemData::GetItemNumByTableID(ItemData::EM_ITEM_CONTAINER_STORAGE, needItem);
  cost.item.push_back({needItem, numNeed, numHas, ItemType::getImg(needItem)});
  // Needing 5 with 2 in the bag and 3 in storage is enough.
  cost.canUpLevel = numHas >= numNeed;
  return cost;
}

}  // namespace fatecard

namespace core {

std::shared_ptr<fatecard::MingPaiController> Controller::mingPai() {
  return createObject<fatecard::MingPaiController>();
}

}  // namespace core
