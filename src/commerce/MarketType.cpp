/*
 * Reads the market level rows of the configuration on demand and keeps them per run context.
 * init() names the section, the key and the reader; getMarketLevel then has the cache turn a row
 * into a record through readLevel.
 */
#include "commerce/MarketType.h"

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "core/utils/TimeFormat.h"
#include "launcher/Config.h"

namespace commerce {

namespace {

using Record = core::CustomObject::Record;

// Held by the run context rather than in a static, so each context has its own rows.
struct State {
  core::RowCache<int, Record> rows;
};

State& state() { return core::RunContext::current().get<State>(); }

// The row's attributes, `times` turned from "hours,minutes,seconds" into seconds.
Record readLevel(pugi::xml_node row) {
  Record record;
  core::CustomObject::listFromXmltoObj(row, record, MarketType::MarketLevel_DATA_FORMAT());
  // A null row returns here because the next line would add a `times` entry to a record meant to
  // stay empty.
  if (!row) return record;
  // Stored as text again like the other attributes: "1,30,0" becomes "5400", from 1 × 3600 + 30 ×
  // 60.
  record["times"] = std::to_string(core::TimeFormat::strToSec(record["times"]));
  return record;
}

}  // namespace

const std::vector<std::string>& MarketType::MarketLevel_DATA_FORMAT() {
  static const std::vector<std::string> format{"level",
                                               "times",
                                               "costMoney",
                                               "jinlingzhu",
                                               "mulingzhu",
                                               "shuilingzhu",
                                               "huolingzhu",
                                               "tulingzhu",
                                               "prosperity",
                                               "resTotalPerDay",
                                               "coefficient",
                                               "caveLevelLimit",
                                               "packageLimitPerDay",
                                               "buildingTypeRequest",
                                               "buildingLevelRequest",
                                               "playerLevelRequest"};
  return format;
}

// Must run before getMarketLevel in the same run context; until then the cache has been given no
// section, key or reader.
void MarketType::init() {
  state().rows = {launcher::Config::section("MarketLevels"), "MarketLevel",
                  core::numberKey("level"), readLevel};
}

const Record& MarketType::getMarketLevel(int level) { return state().rows.get(level); }

}  // namespace commerce
