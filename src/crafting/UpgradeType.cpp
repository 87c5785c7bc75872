#include "crafting/UpgradeType.h"

#include <cstdlib>
#include <map>

#include "core/RunContext.h"
#include "launcher/Config.h"

namespace crafting {

namespace {

struct UpgradeTypeState {
  std::map<int, core::CustomObject::Record> strengthens;
};

UpgradeTypeState& state() { return core::RunContext::current().get<UpgradeTypeState>(); }

}  // namespace

void UpgradeType::init() {
  EquipManufactures_XML = launcher::Config::section("EquipManufactures");
  EquipStrengthens_XML = launcher::Config::section("EquipStrengthens");
  EquipMakerLevels_XML = launcher::Config::section("EquipMakerLevels");
  state().strengthens.clear();
}

const core::CustomObject::Record& UpgradeType::getStrengthen(int level) {
  auto& cache = state().strengthens;
  if (const auto found = cache.find(level); found != cache.end()) return found->second;
  core::CustomObject::Record& record = cache[level];
  for (const auto& row : platform::Xml::rows(EquipStrengthens_XML, "EquipStrengthen")) {
    if (std::atoi(platform::Xml::attribute(row, "level").c_str()) != level) continue;
    for (const auto& attribute : row.attributes()) {
      record[attribute.name()] = core::CustomObject::unquote(attribute.value());
    }
    break;
  }
  return record;
}

}  // namespace crafting
