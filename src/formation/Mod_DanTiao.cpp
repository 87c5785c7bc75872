/*
 * Lists the duel's actions for lookup and routes each reply to its parser in the duel model. The
 * handlers share one model pointer, captured by value.
 */
#include "formation/Mod_DanTiao.h"

#include "core/mvc/connection/Data.h"
#include "formation/DanTiaoData.h"

namespace formation {

// ADD_PET is absent from this list, yet registerHandlers() still binds it.
const core::ActionList& Mod_DanTiao::Actions() {
  static const core::ActionList list{{"SET_POSOTION", &SET_POSOTION},
                                     {"UPDATE", &UPDATE},
                                     {"WAR", &WAR},
                                     {"OPEN_GRID", &OPEN_GRID}};
  return list;
}

void Mod_DanTiao::registerHandlers(core::Data& data) {
  const auto duel = data.danTiao();
  data.registerDataCallback(SET_POSOTION,
                            [duel](const core::Reply& reply) { duel->updatePosition(reply.body); });
  data.registerDataCallback(UPDATE,
                            [duel](const core::Reply& reply) { duel->updateSaoDang(reply.body); });
  data.registerDataCallback(WAR,
                            [duel](const core::Reply& reply) { duel->formatWarData(reply.body); });
  // This record is not marked ignore, so its handler takes the decoded values, while the other
  // four pass on the raw body.
  data.registerDataCallback(
      OPEN_GRID, [duel](const core::Reply& reply) { duel->updateGridOpen(*reply.values); });
  data.registerDataCallback(ADD_PET,
                            [duel](const core::Reply& reply) { duel->addPet(reply.body); });
}

}  // namespace formation
