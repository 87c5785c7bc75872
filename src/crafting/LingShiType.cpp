#include "crafting/LingShiType.h"

#include <cstdlib>

#include "launcher/Config.h"

namespace crafting {

void LingShiType::init() {
  const auto section = launcher::Config::requiredSection("SpiritStoneEquips");
  for (const auto& row : platform::Xml::rows(section, "SpiritStoneEquip")) {
    core::CustomObject::Record record;
    core::CustomObject::listFromXmltoObj(row, record, {"level", "stonenum"});
    spiritStoneEquips.push_back(std::move(record));
  }
}

int LingShiType::getWhenOpenThisHole(int holeNum) {
  for (const auto& row : spiritStoneEquips) {
    if (std::atoi(core::CustomObject::field(row, "stonenum").c_str()) == holeNum) {
      return std::atoi(core::CustomObject::field(row, "level").c_str());
    }
  }
  return -1;
}

}  // namespace crafting
