/*
 * Binds the module's four replies to MengYanData's reader methods through bindStrictReader; the
 * remaining record has no reply and so nothing to bind, and the list offered for name lookups
 * stays empty.
 */
#include "timedevent/Mod_MengYan.h"

#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/ReplyReader.h"
#include "timedevent/MengYanData.h"

namespace timedevent {

const core::ActionList& Mod_MengYan::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_MengYan::registerHandlers(core::Data& data) {
  using Model = MengYanData;
  core::bindStrictReader(data, REQUST_MONSTER_LIST, &Model::updateMonsterList);
  core::bindStrictReader(data, REQUST_FIGHT, &Model::parseWar);
  core::bindStrictReader(data, REQUST_RANKING_LIST, &Model::updateRankingList);
  core::bindStrictReader(data, UPDATE_IS_OPEN, &Model::updateIsOpen);
}

}  // namespace timedevent
