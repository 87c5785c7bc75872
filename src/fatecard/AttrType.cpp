/*
 * Looks up attribute rows by id through a row cache held in the current run context. init points
 * the cache at its configuration section and must come before getAttrType in that run.
 */
#include "fatecard/AttrType.h"

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"

namespace fatecard {

namespace {

struct AttrRows {
  core::RowCache<int, core::CustomObject::Record> rows;
};

AttrRows& state() { return core::RunContext::current().get<AttrRows>(); }

}  // namespace

void AttrType::init() {
  state().rows = {launcher::Config::section("AttrDatas"), "AttrData", core::numberKey("id"),
                  core::formatRecord({"id", "desc"})};
}

const core::CustomObject::Record& AttrType::getAttrType(int id) { return state().rows.get(id); }

}  // namespace fatecard
