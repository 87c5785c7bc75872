/*
 * Looks up card room rows by id through a row cache in the current run context. init must run
 * before getPaiRandType, as it gives the cache its section, its key and the columns that each
 * record keeps.
 */
#include "fatecard/PaiRandType.h"

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"

namespace fatecard {

namespace {

struct RoomRows {
  core::RowCache<int, core::CustomObject::Record> rows;
};

RoomRows& state() { return core::RunContext::current().get<RoomRows>(); }

}  // namespace

void PaiRandType::init() {
  state().rows = {launcher::Config::section("PaiRands"), "PaiRand", core::numberKey("id"),
                  core::formatRecord({"id", "name", "level", "needgold", "icon", "cardcosttype",
                                      "costmoney", "costitemid", "costtype", "costvalue"})};
}

const core::CustomObject::Record& PaiRandType::getPaiRandType(int id) {
  return state().rows.get(id);
}

}  // namespace fatecard
