/*
 * Turns the attack rows of the configuration into typed records on demand. init() binds the
 * section, its row name, its key and readAttack to a cache held by the current run context, and
 * must run before getDragonAttack() can find rows.
 */
#include "loot/DragonAttackType.h"

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"
#include "loot/ConfigCells.h"

namespace loot {

namespace {

// The part of a cell before its first "|".
std::string firstPart(pugi::xml_node row, const char* name) {
  // Without a "|" find gives npos and the whole cell is kept; "3,5|7" gives "3,5", which numbers()
  // turns into 3 and 5.
  const std::string cell = ConfigCells::text(row, name);
  return cell.substr(0, cell.find('|'));
}

DragonAttackType::Attack readAttack(pugi::xml_node row) {
  // A missing row keeps the member defaults, so its style is -1.
  if (!row) return {};
  // The values fill Attack by position, so their order must match its fields.
  return {ConfigCells::number(row, "style"),
          ConfigCells::number(row, "consumetype"),
          ConfigCells::number(row, "consumevalue"),
          ConfigCells::number(row, "consumenum"),
          ConfigCells::text(row, "hurtrate"),
          ConfigCells::text(row, "minihurt"),
          ConfigCells::text(row, "maxhurt"),
          ConfigCells::number(row, "dropnum"),
          ConfigCells::numbers(firstPart(row, "item")),
          ConfigCells::rates(firstPart(row, "itemrate"))};
}

using Attacks = core::RowCache<int, DragonAttackType::Attack>;

Attacks& attacks() { return core::RunContext::current().get<Attacks>(); }

}  // namespace

void DragonAttackType::init() {
  DragonAttacks_XML = launcher::Config::section("DragonAttacks");
  attacks() = {DragonAttacks_XML, "DragonAttack", core::numberKey("style"), readAttack};
}

const DragonAttackType::Attack& DragonAttackType::getDragonAttack(int style) {
  return attacks().get(style);
}

}  // namespace loot
