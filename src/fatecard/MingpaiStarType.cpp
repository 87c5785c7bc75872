/*
 * Looks up star-up rows by card id through a row cache in the current run context. init names the
 * section, the key and the columns to keep, and must run before getMingpaiStarType; a further
 * column has to be added to its list to be readable.
 */
#include "fatecard/MingpaiStarType.h"

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"

namespace fatecard {

namespace {

struct StarRows {
  core::RowCache<int, core::CustomObject::Record> rows;
};

StarRows& state() { return core::RunContext::current().get<StarRows>(); }

}  // namespace

void MingpaiStarType::init() {
  state().rows = {
      launcher::Config::section("Mingpaistars"), "Mingpaistar", core::numberKey("id"),
      core::formatRecord({"id", "promotionneedlevel", "promotionmingpaiId", "promotionhunli",
                          "promotionminghunchip", "promotionloselevel"})};
}

const core::CustomObject::Record& MingpaiStarType::getMingpaiStarType(int id) {
  return state().rows.get(id);
}

}  // namespace fatecard
