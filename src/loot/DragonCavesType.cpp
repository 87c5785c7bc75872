/*
 * Turns the cave rows of the configuration into typed records on demand, the same way as the
 * attack styles. init() must run first, as it ties the section, the `level` key and readCave to
 * the cache in the current run context.
 */
#include "loot/DragonCavesType.h"

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"
#include "loot/ConfigCells.h"

namespace loot {

namespace {

DragonCavesType::Cave readCave(pugi::xml_node row) {
  if (!row) return {};
  // Filled by position: swapping two neighbouring numbers, such as openlevel and costtype, would
  // still compile but mix up the fields.
  return {ConfigCells::number(row, "level"),
          ConfigCells::number(row, "openlevel"),
          ConfigCells::number(row, "costtype"),
          ConfigCells::number(row, "costnum"),
          ConfigCells::text(row, "triggerDragonrate"),
          ConfigCells::text(row, "triggerKingrate"),
          ConfigCells::numbers(ConfigCells::text(row, "attckstyle")),
          ConfigCells::numbers(ConfigCells::text(row, "dragonattckstyle")),
          ConfigCells::numbers(ConfigCells::text(row, "kingattckstyle")),
          ConfigCells::number(row, "hp"),
          ConfigCells::number(row, "dragonhp"),
          ConfigCells::number(row, "dragonkinghp")};
}

using Caves = core::RowCache<int, DragonCavesType::Cave>;

// The run context finds the cache by its type, and the Cave row type keeps it apart from the
// attack cache.
Caves& caves() { return core::RunContext::current().get<Caves>(); }

}  // namespace

void DragonCavesType::init() {
  DragonCaves_XML = launcher::Config::section("DragonCaves");
  caves() = {DragonCaves_XML, "DragonCave", core::numberKey("level"), readCave};
}

const DragonCavesType::Cave& DragonCavesType::getDragonCaves(int level) {
  return caves().get(level);
}

}  // namespace loot
