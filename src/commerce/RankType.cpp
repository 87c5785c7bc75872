/*
 * Serves the configuration's ranking rows from a cache held in the run's context; init binds that
 * cache to its section and to readRank, which turns a node into a record.
 */
#include "commerce/RankType.h"

#include "core/CustomObject.h"
#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace commerce {

namespace {

RankType::Rank readRank(pugi::xml_node row) {
  const auto text = [row](const char* name) {
    return core::CustomObject::unquote(platform::Xml::attribute(row, name));
  };
  // Fills the record by position, so the order must match the fields of Rank.
  return {text("id"), text("time")};
}

struct State {
  core::RowCache<int, RankType::Rank> rows;
};

State& state() { return core::RunContext::current().get<State>(); }

}  // namespace

void RankType::init() {
  state().rows = {launcher::Config::section("Ranks"), "Rank", core::numberKey("id"), readRank};
}

const RankType::Rank& RankType::getRankType(int kind) { return state().rows.get(kind); }

}  // namespace commerce
