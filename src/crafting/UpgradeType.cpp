#include "crafting/UpgradeType.h"

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"

namespace crafting {

namespace {

struct UpgradeTypeState {
  core::RowCache<int, core::CustomObject::Record> strengthens;
};

UpgradeTypeState& state() { return core::RunContext::current().get<UpgradeTypeState>(); }

}  // namespace

void UpgradeType::init() {
  EquipManufactures_XML = launcher::Config::section("EquipManufactures");
  EquipStrengthens_XML = launcher::Config::section("EquipStrengthens");
  EquipMakerLevels_XML = launcher::Config::section("EquipMakerLevels");
  state().strengthens = {EquipStrengthens_XML, "EquipStrengthen", core::leadingNumberKey("level"),
                         core::wholeRecord()};
}

const core::CustomObject::Record& UpgradeType::getStrengthen(int level) {
  return state().strengthens.get(level);
}

}  // namespace crafting
