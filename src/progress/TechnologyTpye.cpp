#include "progress/TechnologyTpye.h"

#include <cstdlib>
#include <string>

#include "launcher/Config.h"

namespace progress {

namespace {

constexpr const char* kEffectTypeNames[] = {"TECH_FARM_LZ_OWN_PRODUCE",
                                            "TECH_FARM_LZ_PUBLIC_PRODUCE",
                                            "TECH_PET_ATTACK",
                                            "TECH_PET_DEFENSE",
                                            "TECH_PET_HP",
                                            "TECH_POOL_EXP",
                                            "TECH_BUILDING_UPGRADE_TIME_COST",
                                            "TECH_BUILDING_UPGRADE_TLZ_COST"};

std::string effectTypeName(int id) {
  constexpr int count = static_cast<int>(std::size(kEffectTypeNames));
  return id >= 0 && id < count ? kEffectTypeNames[id] : "";
}

}  // namespace

void TechnologyTpye::init() {
  using launcher::Config;
  SciencemuseumLevels_XML = Config::section("SciencemuseumLevels");
  technologys = Config::recordsBy(
      "Technologys", "Technology", "id",
      {"id", "name", "openlevel", "icon", "effectType", "TechonologyDetaillConfig"});
  for (auto& [id, record] : technologys) {
    record["config"] = "";
    record["effectTypeName"] = effectTypeName(id);
  }
  platform::Xml::release(Config::section("Technologys"));
}

}  // namespace progress
