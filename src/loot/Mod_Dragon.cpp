/*
 * Publishes the dragon caves' message table by name and binds a DragonData reader to each record
 * that has a response number. The list stores addresses of the static records, so they stay valid
 * for the whole run.
 */
#include "loot/Mod_Dragon.h"

#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/ReplyReader.h"
#include "loot/DragonData.h"

namespace loot {

const core::ActionList& Mod_Dragon::Actions() {
  static const core::ActionList list{
      {"COMMON_ACTION", &COMMON_ACTION},       {"OPER_RESULT", &OPER_RESULT},
      {"FIGHT_RESULT", &FIGHT_RESULT},         {"UPDATE_DROP_MSG", &UPDATE_DROP_MSG},
      {"UPDATE_CAVE_LIST", &UPDATE_CAVE_LIST}, {"UPDATE_DROP_LIST", &UPDATE_DROP_LIST},
      {"UPDATE_KING_HP", &UPDATE_KING_HP},
  };
  return list;
}

// COMMON_ACTION has no line here because it carries only a request number. Being in Actions()
// binds nothing: a push gets its reader from its own line below.
void Mod_Dragon::registerHandlers(core::Data& data) {
  core::bindStrictReader(data, OPER_RESULT, &DragonData::operResult);
  core::bindStrictReader(data, FIGHT_RESULT, &DragonData::fightResult);
  core::bindStrictReader(data, UPDATE_DROP_MSG, &DragonData::updateDropMsg);
  core::bindStrictReader(data, UPDATE_CAVE_LIST, &DragonData::updateCaveList);
  core::bindStrictReader(data, UPDATE_DROP_LIST, &DragonData::updateDropList);
  core::bindStrictReader(data, UPDATE_KING_HP, &DragonData::updateKingHp);
}

}  // namespace loot
