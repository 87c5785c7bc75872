/*
 * Serves the family settings from three tables held in the current run context: two row caches
 * looked up by number and one map filled at once. init has to run before the lookups, since it
 * ties the caches to their configuration sections, and running it again replaces all three tables.
 */
#include "family/FamilyConfig.h"

#include <map>
#include <string>
#include <vector>

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "core/utils/NumberText.h"
#include "launcher/Config.h"

namespace family {

namespace {

using Record = core::CustomObject::Record;

// Builds the field names of a prays row: one level and ten triples, so 31 names ending in item9,
// num9, weight9.
std::vector<std::string> prayFormat() {
  std::vector<std::string> format{"level"};
  for (int i = 0; i < 10; ++i) {
    const std::string n = std::to_string(i);
    format.insert(format.end(), {"item" + n, "num" + n, "weight" + n});
  }
  return format;
}

struct FamilyConfigState {
  core::RowCache<int, Record> configs;
  core::RowCache<int, Record> prays;
  std::map<int, Record> bets;
};

FamilyConfigState& state() { return core::RunContext::current().get<FamilyConfigState>(); }

}  // namespace

void FamilyConfig::init() {
  using launcher::Config;
  auto& s = state();
  s.configs = {Config::section("FamilyConfigs"), "FamilyConfig", core::numberKey("id"),
               core::formatRecord({"id", "level", "costgold", "applylevel", "renamecost", "resrate",
                                   "exprate", "logocost", "guardianLevelupNeedFmLevel",
                                   "firstbuyIncensecost"})};
  s.prays = {Config::section("FamilyPrays"), "FamilyPray", core::numberKey("level"),
             core::formatRecord(prayFormat())};
  // Emptied first, so a repeated init keeps no row that has left the configuration.
  s.bets.clear();
  for (const pugi::xml_node row : Config::section("Familybets").children("Familybet")) {
    Record bet;
    core::CustomObject::listFromXmltoObj(row, bet, {"id", "money", "gold"});
    // The id can still be read here because std::move is only a cast until the row is stored. With
    // a duplicate id the last row wins.
    s.bets.insert_or_assign(core::NumberText::readInt(bet["id"]), std::move(bet));
  }
}

const Record& FamilyConfig::getFamilyconfig(int id) { return state().configs.get(id); }

const Record& FamilyConfig::getFamilyPrays(int level) { return state().prays.get(level); }

// The pointer refers into the map itself, so it must not be kept across another init, which clears
// the map.
const Record* FamilyConfig::getFamilyBetByStep(int id) {
  const auto& bets = state().bets;
  const auto found = bets.find(id);
  return found == bets.end() ? nullptr : &found->second;
}

}  // namespace family
