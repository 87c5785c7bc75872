/*
 * Reads chest rows through a cache that init() must set up first, and follows a chest's boxid to
 * its gift pack to list the items. The cache belongs to the current RunContext, so init() is
 * needed for each run.
 */
#include "activity/ZumochestsType.h"

#include <cstdlib>

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "items/GiftType.h"
#include "launcher/Config.h"

namespace activity {

namespace {

struct State {
  core::RowCache<int, core::CustomObject::Record> rows;
};

State& state() { return core::RunContext::current().get<State>(); }

}  // namespace

void ZumochestsType::init() {
  state().rows = {launcher::Config::section("Zumochests"), "Zumochest", core::numberKey("id"),
                  core::formatRecord({"id", "boxid", "zumonum"})};
}

const core::CustomObject::Record& ZumochestsType::getZumochestsType(int id) {
  return state().rows.get(id);
}

std::vector<std::string> ZumochestsType::getBoxIdItems(int id) {
  // atoi gives 0 for text without a leading number, so such a boxid asks for gift 0.
  const auto& pack = items::GiftType::getGift(
      std::atoi(core::CustomObject::field(getZumochestsType(id), "boxid").c_str()));
  return core::CustomObject::splitList(core::CustomObject::field(pack, "items"));
}

}  // namespace activity
