/*
 * Looks up hand cell rows by id through a row cache kept in the current run context. init gives
 * the cache its section, key and columns, and has to run before getMingPaiCell in the same
 * context.
 */
#include "fatecard/MingPaiCellType.h"

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"

namespace fatecard {

namespace {

struct CellRows {
  core::RowCache<int, core::CustomObject::Record> rows;
};

CellRows& state() { return core::RunContext::current().get<CellRows>(); }

}  // namespace

void MingPaiCellType::init() {
  state().rows = {launcher::Config::section("Mingpaicells"), "Mingpaicell", core::numberKey("id"),
                  core::formatRecord({"id", "resId", "embedminghunType", "embedminghunIndex"})};
}

const core::CustomObject::Record& MingPaiCellType::getMingPaiCell(int id) {
  return state().rows.get(id);
}

}  // namespace fatecard
