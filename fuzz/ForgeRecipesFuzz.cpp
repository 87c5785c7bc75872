// An arbitrary game configuration through the forge's tables and queries: every recipe's
// material lists, its VIP price with nothing and with everything held, its upgrade detail and
// the values at its stars, each input in a fresh run. The lists of a recipe stand position by
// position and a price is never negative; nothing may escape.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "ConfigInput.h"
#include "core/RunContext.h"
#include "core/utils/NumberText.h"
#include "crafting/EquipController.h"
#include "crafting/UpgradeType.h"
#include "items/ItemType.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  core::RunContext run;
  if (!useAsGameConfig(data, size)) return 0;
  items::ItemType::init();
  crafting::UpgradeType::init();
  crafting::EquipController controller;
  for (const crafting::Manufacture* manu : crafting::UpgradeType::getAllManufacture()) {
    const std::size_t positions = manu->costitemId.size();
    if (manu->costitemNum.size() != positions || manu->equivalentingot.size() != positions) {
      std::abort();
    }
    std::vector<int> held;
    for (const auto& count : manu->costitemNum) held.push_back(core::NumberText::readInt(count));
    if (crafting::UpgradeType::getVipUpgradeCose(*manu, std::vector<int>(positions, 0)) < 0 ||
        crafting::UpgradeType::getVipUpgradeCose(*manu, held) != 0) {
      std::abort();
    }
    crafting::UpLevelEntry entry;
    entry.manu = manu;
    entry.star = core::NumberText::readInt(manu->reduceLevel);
    const crafting::UpLevelDetail detail = controller.getUpLevelDetailed(entry);
    if (detail.hasItemNum.size() != positions || detail.costItemIcon.size() != positions ||
        detail.nextEqu.star < 0) {
      std::abort();
    }
    controller.getCanUpLeveEqu(core::NumberText::readInt(manu->id));
    crafting::EquipController::getValueAtByStrengthenLevel(entry.star, manu->costmoney);
  }
  crafting::UpgradeType::getMaxStrengthenLevel();
  return 0;
}
