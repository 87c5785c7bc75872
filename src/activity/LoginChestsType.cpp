/*
 * Answers lookups of a day's chest from a row cache that init() sets up with its section, row
 * name, key and formatter. Because init() assigns the whole cache, it has to run before
 * getLoginChest() can find any configured row.
 */
#include "activity/LoginChestsType.h"

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"

namespace activity {

namespace {

struct State {
  core::RowCache<int, core::CustomObject::Record> rows;
};

// Held by the current RunContext, so the rows belong to that run.
State& state() { return core::RunContext::current().get<State>(); }

}  // namespace

void LoginChestsType::init() {
  state().rows = {launcher::Config::section("LoginChests"), "LoginChest", core::numberKey("level"),
                  core::formatRecord({"level", "costtype", "costvalue", "feisheng"},
                                     [](core::CustomObject::Record& row) {
                                       row["dayId"] = row["level"];
                                       row["boxId"] = row["costtype"];
                                       row["exp"] = row["costvalue"];
                                     })};
}

const core::CustomObject::Record& LoginChestsType::getLoginChest(int day) {
  return state().rows.get(day);
}

}  // namespace activity
