/*
 * Serves pool levels and drugs from the configuration in two ways. Pool levels go through a row
 * cache belonging to the current run context, while the drugs are copied at once into static
 * tables. `init()` must run before the lookups, and running it again replaces both, so references
 * to drug records do not survive it.
 */
#include "home/PoolType.h"

#include <cstdlib>

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace home {

namespace {

// The attributes copied into a drug's record; `init()` needs "index" among them for the map key.
const std::vector<std::string> kDanYaoFormat = {
    "index",      "level",       "successrate", "failedlost", "needrestype", "needresvalue",
    "provideexp", "broadcastId", "name",        "color",      "icon"};

const std::vector<std::string> kLevelFormat = {"level",
                                               "times",
                                               "costMoney",
                                               "jinlingzhu",
                                               "mulingzhu",
                                               "shuilingzhu",
                                               "huolingzhu",
                                               "tulingzhu",
                                               "prosperity",
                                               "storageExpLimit",
                                               "freeInputnum",
                                               "freeExpDanlevel",
                                               "caveLevelLimit",
                                               "buildingTypeRequest",
                                               "buildingLevelRequest",
                                               "playerLevelRequest"};

struct State {
  core::RowCache<int, core::CustomObject::Record> levels;
};

State& state() { return core::RunContext::current().get<State>(); }

}  // namespace

void PoolType::init() {
  using launcher::Config;
  ExperiencePoolLevels_XML = Config::section("ExperiencePoolLevels");
  // Assigning a new state also drops the rows cached from an earlier `init()`.
  state() = {{ExperiencePoolLevels_XML, "ExperiencePoolLevel", core::numberKey("level"),
              core::formatRecord(kLevelFormat)}};
  danYaos.clear();
  danYaoList.clear();
  const pugi::xml_node section = Config::requiredSection("DanYaos");
  for (const auto& row : platform::Xml::rows(section, "DanYao")) {
    core::CustomObject::Record record;
    core::CustomObject::listFromXmltoObj(row, record, kDanYaoFormat);
    // The map takes its copy before the record is moved into the list. `emplace` keeps the first
    // row of a repeated index, whereas the list holds both.
    danYaos.emplace(std::atoi(record["index"].c_str()), record);
    danYaoList.push_back(std::move(record));
  }
  // Possible only because the drug records are copies; the level section has to stay, as its rows
  // are read on lookup.
  platform::Xml::release(section);
}

const core::CustomObject::Record& PoolType::getExperiencePoolLevel(int level) {
  return state().levels.get(level);
}

const core::CustomObject::Record& PoolType::getDanYao(int index) {
  // One shared empty record, so that a miss can return a reference too.
  static const core::CustomObject::Record none;
  const auto found = danYaos.find(index);
  return found == danYaos.end() ? none : found->second;
}

}  // namespace home
