/*
 * Serves the watering awards by id from a row cache held in the current run context. init() binds
 * the cache to its configuration section and has to run before the first lookup; running it again
 * replaces the cache.
 */
#include "home/WaterCountType.h"

#include <cstdlib>

#include "core/CustomObject.h"
#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace home {

namespace {

// Text that does not start with a number reads as 0.
int number(pugi::xml_node row, const char* name) {
  return std::atoi(core::CustomObject::unquote(platform::Xml::attribute(row, name)).c_str());
}

WaterCountType::WaterCount readRow(pugi::xml_node row) {
  WaterCountType::WaterCount count;
  if (row) {
    count = {number(row, "id"),
             number(row, "exp"),
             number(row, "money"),
             number(row, "reputation"),
             number(row, "tulingzhu"),
             number(row, "action"),
             {}};
  }
  // Filled for a missing row too, so value has five entries, then all 0.
  count.value = {count.exp, count.money, count.reputation, count.tulingzhu, count.action};
  return count;
}

struct State {
  core::RowCache<int, WaterCountType::WaterCount> rows;
};

State& state() { return core::RunContext::current().get<State>(); }

}  // namespace

void WaterCountType::init() {
  WaterCounts_XML = launcher::Config::section("WaterCounts");
  state() = {{WaterCounts_XML, "WaterCount", core::numberKey("id"), readRow}};
}

const WaterCountType::WaterCount& WaterCountType::getWaterCouts(int id) {
  return state().rows.get(id);
}

}  // namespace home
