/*
 * Binds the icon table to the current run context in init and looks rows up there by number, so
 * init has to run in the same context before the first lookup.
 */
#include "fatecard/SpecialIconsType.h"

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"

namespace fatecard {

namespace {

struct IconRows {
  core::RowCache<int, core::CustomObject::Record> rows;
};

IconRows& state() { return core::RunContext::current().get<IconRows>(); }

}  // namespace

void SpecialIconsType::init() {
  state().rows = {launcher::Config::section("SpecialIcons"), "SpecialIcon", core::numberKey("id"),
                  core::formatRecord({"id", "name", "icon"})};
}

const core::CustomObject::Record& SpecialIconsType::geSpecialIcon(int id) {
  return state().rows.get(id);
}

}  // namespace fatecard
