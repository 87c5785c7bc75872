/*
 * Hands the tower model the two server messages of this module and lists both records under their
 * names.
 */
#include "challenge/tower/Mod_Tower.h"

#include "challenge/tower/TowerData.h"
#include "core/mvc/connection/Data.h"

namespace challenge::tower {

const core::ActionList& Mod_Tower::Actions() {
  static const core::ActionList list{{"GET_INFO", &GET_INFO}, {"WAR_REPORT", &WAR_REPORT}};
  return list;
}

void Mod_Tower::registerHandlers(core::Data& data) {
  // One model is fetched once and captured by both handlers, so the shared pointer keeps it alive
  // as long as they are.
  const auto tower = data.tower();
  data.registerDataCallback(
      GET_INFO, [tower](const core::Reply& reply) { tower->updateTowerInfo(reply.body); });
  data.registerDataCallback(WAR_REPORT,
                            [tower](const core::Reply& reply) { tower->parseWar(reply.body); });
}

}  // namespace challenge::tower
