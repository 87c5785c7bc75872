#include "crafting/LingShiType.h"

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

}  // namespace crafting
