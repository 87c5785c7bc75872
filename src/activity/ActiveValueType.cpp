/*
 * Serves event records by id from one cache; `init` must run before `getActiveEvent`, as it gives
 * the cache its section.
 */
#include "activity/ActiveValueType.h"

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"

namespace activity {

namespace {

struct State {
  core::RowCache<int, core::CustomObject::Record> rows;
};

State& state() { return core::RunContext::current().get<State>(); }

}  // namespace

void ActiveValueType::init() {
  // Assigning the cache again drops the old one, so references handed out earlier must not be kept
  // across `init`.
  state().rows = {launcher::Config::section("ActiveEvents"), "ActiveEvent", core::numberKey("id"),
                  core::formatRecord({"id", "name", "displayorder", "activevalue", "numlimit",
                                      "view", "functionId"})};
}

const core::CustomObject::Record& ActiveValueType::getActiveEvent(int id) {
  return state().rows.get(id);
}

}  // namespace activity
